// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "accessibility.h"
#include "axes_and_clearing.h"
#include "colors.h"
#include "curves.h"
#include "design_font.h"
#include "form_controls.h"
#include "picture_output.h"
#include "plot_view.h"
#include "spin_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// The client area that, under a usual window frame and title bar, makes the
// window about 750 x 556 outside, at (6, 8) on the screen.
constexpr QPoint WindowPosition{6, 8};
constexpr QSize ClientSize{742, 525};

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

void styleCaption(QWidget *control, form_controls::Caption caption)
{
    if (caption == form_controls::Caption::WindowFont)
        return;
    QFont bold = control->font();
    bold.setBold(true);
    control->setFont(bold);
    const plotting::TColor color = caption == form_controls::Caption::BoldNavy ? plotting::clNavy : plotting::clGreen;
    QPalette palette = control->palette();
    // Only the ButtonText role changes, so a coloured caption shows on a button; in the table just
    // sinus and F1 ask for one.
    palette.setColor(QPalette::ButtonText, QColor(plotting::resolveColor(color, palette)));
    control->setPalette(palette);
}

void createControl(const form_controls::Control &entry, QWidget *parent)
{
    using form_controls::Kind;
    // Each kind must set this pointer in the switch, as everything after it uses the control
    // without a check. The parent owns the control, so nothing here deletes it.
    QWidget *control = nullptr;
    switch (entry.kind) {
    case Kind::Image:
        control = new PlotView(parent);
        break;
    case Kind::Label:
        control = new QLabel(text(entry.text), parent);
        break;
    case Kind::Button:
        control = new QPushButton(text(entry.text), parent);
        break;
    case Kind::SpinEdit: {
        auto *field = new SpinEdit(parent);
        field->setRange(entry.minValue, entry.maxValue);
        field->setValue(entry.value);
        control = field;
        break;
    }
    }
    // This name is the key by which controlNamed finds the control again, so it must be unique
    // among the window's children.
    control->setObjectName(text(entry.name));
    QRect geometry = entry.geometry;
    // A label is as wide as its text needs, should the face be wider than
    // the one the window was laid out with.
    if (entry.kind == Kind::Label)
        geometry.setWidth(std::max(geometry.width(), control->sizeHint().width()));
    control->setGeometry(geometry);
    styleCaption(control, entry.caption);
    if (!entry.hint.empty())
        control->setToolTip(text(entry.hint));
    if (!entry.accessibleName.empty())
        control->setAccessibleName(text(entry.accessibleName));
    // A control without a description of its own is described by its hint, as sinus is; with
    // neither, as for zmazat, none is set.
    const std::string_view description = entry.accessibleDescription.empty() ? entry.hint : entry.accessibleDescription;
    if (!description.empty())
        control->setAccessibleDescription(text(description));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    // Before any control exists, so each gets its own interface.
    accessibility::install();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vlnoplet kmitov"));
    // Set before createControls, because the controls inherit this font and a label's width is
    // measured with it.
    setFont(plotting::designFont(plotting::Smoothing::Antialiased));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(plotting::resolveColor(plotting::clBtnFace, background)));
    setPalette(background);
    move(WindowPosition);
    resize(ClientSize);

    // The order matters: the next steps look controls up by name, connectHandlers and
    // createPlotActions use the members that bindMembers fills, and FormCreate needs Image1.
    createControls();
    orderTabStops();
    connectBuddies();
    bindMembers();
    connectHandlers();
    createPlotActions();
    watchButtonKeys();
    FormCreate();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The focused control is marked from the start, not only once the focus
    // has moved by keyboard (a mouse click takes the mark away, as usual).
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The icon only decorates the frame, and decoding it costs as much as
    // building the window: it follows the first picture instead of delaying it.
    if (iconRequested_)
        return;
    // Raised before the timer is started, so further paint events cannot ask for the icon again.
    iconRequested_ = true;
    // A zero timer fires once control is back in the event loop, after this paint event has
    // returned; with the window as its context the call is dropped if the window is gone by then.
    QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(QStringLiteral(":/icons/vlnoplet.png"))); });
}

void TForm1::createControls()
{
    for (const form_controls::Control &entry : form_controls::Controls)
        createControl(entry, this);
}

void TForm1::orderTabStops()
{
    std::vector<std::pair<int, QWidget *>> tabStops;
    for (const form_controls::Control &entry : form_controls::Controls) {
        if (entry.tabOrder != form_controls::NoTabStop)
            tabStops.emplace_back(entry.tabOrder, controlNamed<QWidget>(entry.name));
    }
    std::sort(tabStops.begin(), tabStops.end());
    // Each call puts the second control right behind the first, so the links are made from the
    // front: sinus (0) to zmazat (1), zmazat to suradnice (2), and so on to ff2 (8). Starting at 1
    // also makes an empty or single-entry list a no-op.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}

void TForm1::connectBuddies()
{
    for (const form_controls::Control &entry : form_controls::Controls) {
        // This needs all controls created, since a label stands before its field in the table:
        // Label1 comes before faza. Only a label may name a buddy, as the lookup asks for a
        // QLabel.
        if (!entry.buddy.empty())
            controlNamed<QLabel>(entry.name)->setBuddy(controlNamed<QWidget>(entry.buddy));
    }
}

void TForm1::bindMembers()
{
    Image1 = controlNamed<PlotView>("Image1");
    sinus = controlNamed<QPushButton>("sinus");
    zmazat = controlNamed<QPushButton>("zmazat");
    suradnice = controlNamed<QPushButton>("suradnice");
    faza = controlNamed<SpinEdit>("faza");
    Label1 = controlNamed<QLabel>("Label1");
    Koniec = controlNamed<QPushButton>("Koniec");
    F1 = controlNamed<QPushButton>("F1");
    Vysledok = controlNamed<QPushButton>("Vysledok");
    Label2 = controlNamed<QLabel>("Label2");
    ff1 = controlNamed<SpinEdit>("ff1");
    ff2 = controlNamed<SpinEdit>("ff2");
    Label3 = controlNamed<QLabel>("Label3");
    Label4 = controlNamed<QLabel>("Label4");
}

template <typename T>
T *TForm1::controlNamed(std::string_view name) const
{
    // Only direct children are searched, so the inner widgets of a field can't be mistaken for a
    // control. A missing name or a wrong type stops a debug build at the assertion.
    T *control = findChild<T *>(text(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(control);
    return control;
}

void TForm1::connectHandlers()
{
    connect(F1, &QPushButton::clicked, this, &TForm1::F1Click);
    connect(sinus, &QPushButton::clicked, this, &TForm1::sinusClick);
    connect(Vysledok, &QPushButton::clicked, this, &TForm1::VysledokClick);
    connect(suradnice, &QPushButton::clicked, this, &TForm1::suradniceClick);
    connect(zmazat, &QPushButton::clicked, this, &TForm1::zmazatClick);
    connect(Koniec, &QPushButton::clicked, this, &TForm1::KoniecClick);
}

void TForm1::createPlotActions()
{
    // Window-wide shortcuts of the plot's menu entries; in a field Ctrl+C
    // stays the field's own copy, as the field takes it first.
    const auto plotAction = [this](const char *text, QKeySequence::StandardKey key, void (TForm1::*run)()) {
        // The window owns the action and lists it for the shortcut, while Image1 lists the same
        // object, so menu and key run the same member function.
        auto *action = new QAction(QString::fromUtf8(text), this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        Image1->addAction(action);
    };
    plotAction("Kopírovať obrázok", QKeySequence::Copy, &TForm1::copyPicture);
    plotAction("Uložiť obrázok…", QKeySequence::Save, &TForm1::savePicture);
    plotAction("Tlačiť…", QKeySequence::Print, &TForm1::printPicture);
}

void TForm1::watchButtonKeys()
{
    // Return and keypad Enter click a focused button, as Space does.
    for (QPushButton *button : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (button && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter arrives with the keypad modifier set; without masking it, the test for no
        // modifier would fail. Ctrl+Return still fails it and goes on to the button.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            button->click();
            // The event ends here, so the button doesn't handle the same key press again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Reaches the window from a button; a field opens its own menu.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showPlotMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // The Menu key on a button, which has no menu of its own.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        showPlotMenu();
        return;
    }
    QWidget::contextMenuEvent(event);
}

void TForm1::showPlotMenu()
{
    // A key gives no pointer position to open at, so the menu opens at the plot's top left corner,
    // turned into screen coordinates.
    Image1->showMenu(Image1->mapToGlobal(QPoint(0, 0)));
}

void TForm1::showDialog(QDialog &dialog)
{
    // Must come before exec, which returns only when the dialog is closed. Callers read the answer
    // from dialog.result() afterwards.
    emit dialogOpened(&dialog);
    dialog.exec();
}

void TForm1::copyPicture()
{
    QGuiApplication::clipboard()->setMimeData(
        picture_output::imageWithText(PlotCanvas->image(), description()));
}

void TForm1::savePicture()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system may name no pictures folder, or one that was never created; the home folder
    // stands in for both.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(this, QStringLiteral("Uložiť obrázok"), folder, QStringLiteral("Obrázky PNG (*.png)"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    // Qt's own dialog: Slovak and in the window's face on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("vlnoplet.png"));
    showDialog(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString chosen = dialog.selectedFiles().constFirst();
    // An empty optional means the name was turned down, and the method then ends before anything
    // is written.
    const std::optional<QString> path = picture_output::pngFileName(chosen);
    if (!path) {
        showSaveError(QStringLiteral("Obrázok sa ukladá len vo formáte PNG. Zvoľte názov s príponou .png "
                                     "namiesto „%1“; nič sa neuložilo.")
                          .arg(QDir::toNativeSeparators(chosen)));
        return;
    }
    const QString reason = picture_output::writePng(PlotCanvas->image(), *path,
                                                    description());
    if (!reason.isEmpty())
        showSaveError(QStringLiteral("Obrázok sa nepodarilo uložiť do „%1“: %2")
                          .arg(QDir::toNativeSeparators(*path), reason));
}

void TForm1::showSaveError(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Uložiť obrázok"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("saveError"));
    showDialog(box);
}

void TForm1::printPicture()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Vlnoplet kmitov"));
    printer.setCreator(picture_output::softwareName());
    // The dialog writes the choices into the printer it was given, which is declared first so that
    // it outlives the dialog.
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Tlačiť"));
    showDialog(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    picture_output::printPicture(printer, PlotCanvas->image(), description(), font());
}

QString TForm1::description() const
{
    // The words come from the record and not from the pixels, so each drawing handler must update
    // both.
    return QString::fromStdString(record_.sentence());
}

// Call this only after both the canvas and the record have changed: update merely schedules the
// repaint, but the description is read at once.
void TForm1::drawn()
{
    Image1->update();
    // A screen reader reads the whole of it at the plot, and hears the new
    // entry wherever the focus is.
    Image1->setAccessibleDescription(description());
    const std::string entry = record_.lastEntry();
    // With no last entry to read, the whole description is announced instead.
    announcer_->announce(entry.empty() ? description() : QString::fromStdString(entry));
}

void TForm1::FormCreate()
{
    PlotCanvas = &Image1->canvas();
    announcer_ = new accessibility::Announcer(this);
    Image1->setAccessibleDescription(description());
}

void TForm1::F1Click()
{
    // The field is read once, so the curve and its entry in the record get the same number; the
    // other curve handlers do likewise.
    const int f1 = ff1->value();
    plotting::drawF1Curve(*PlotCanvas, f1);
    record_.addF1(f1);
    drawn();
}

void TForm1::sinusClick()
{
    const int f2 = ff2->value();
    const int phase = faza->value();
    plotting::drawF2Curve(*PlotCanvas, f2, phase);
    record_.addF2(f2, phase);
    drawn();
}

void TForm1::VysledokClick()
{
    // Works from the fields as they stand now, not from curves drawn earlier, so the sum can be
    // drawn on its own and can differ from the curves already on the plot.
    const int f1 = ff1->value();
    const int f2 = ff2->value();
    const int phase = faza->value();
    plotting::drawResultCurve(*PlotCanvas, f1, f2, phase);
    record_.addResult(f1, f2, phase);
    drawn();
}

void TForm1::suradniceClick()
{
    plotting::drawAxes(*PlotCanvas);
    record_.addAxes();
    drawn();
}

void TForm1::zmazatClick()
{
    plotting::clearPlot(*PlotCanvas);
    // Without this the description would go on naming curves that are no longer on the plot.
    record_.clear();
    drawn();
}

void TForm1::KoniecClick()
{
    // By Qt's default, closing the last window ends the event loop, and so exec in main returns.
    close();
}
