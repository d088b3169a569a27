// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "accessibility.h"
#include "button_keys.h"
#include "colors.h"
#include "design_font.h"
#include "form_controls.h"
#include "picture_keeper.h"
#include "plot_sound.h"
#include "plot_focus.h"
#include "presentation_view.h"
#include "plot_view.h"
#include "presenter.h"
#include "lesson_file.h"
#include "plot_steps.h"
#include "value_table.h"
#include "spin_edit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using plotting::Command;

// The window icon's pixels, taken from its PNG when the program is built.
extern const int windowIconPixelsWidth;
extern const int windowIconPixelsHeight;
extern const std::uint32_t windowIconPixels[];

namespace {

// A rest of a lesson is drawn in slices of about this long, looking at the
// clock every so many steps.
constexpr qint64 RestSliceMilliseconds = 25;
constexpr std::size_t RestStepsBetweenLooks = 32;

// The client area that, under a usual window frame and title bar, makes the
// window about 750 x 556 outside, at (6, 8) on the screen.
constexpr QPoint WindowPosition{6, 8};
constexpr QSize ClientSize{742, 525};
const QString NoSoundServer = QStringLiteral("Zvuk sa nedá prehrať: nenašiel sa zvukový server.");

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
    palette.setColor(QPalette::ButtonText, QColor(plotting::resolveColor(color, palette)));
    control->setPalette(palette);
}

// Makes the control of the kind its member holds and binds the member.
QWidget *createControl(TForm1 &form, const form_controls::Control &entry)
{
    const auto make = [&form, &entry](auto member) -> QWidget * {
        using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
        Widget *control = nullptr;
        if constexpr (std::is_same_v<Widget, QLabel> || std::is_same_v<Widget, QPushButton>)
            control = new Widget(text(entry.text), &form);
        else
            control = new Widget(&form);
        if constexpr (std::is_same_v<Widget, SpinEdit>) {
            control->setRange(entry.minValue, entry.maxValue);
            control->setValue(entry.value);
        }
        if constexpr (std::is_same_v<Widget, QPushButton>) {
            if (entry.handler)
                QObject::connect(control, &QPushButton::clicked, &form, entry.handler);
        }
        form.*member = control;
        return control;
    };
    QWidget *control = std::visit(make, entry.member);
    control->setObjectName(text(entry.name));
    QRect geometry = entry.geometry;
    // A label is as wide as its text needs, should the face be wider than
    // the one the window was laid out with.
    if (qobject_cast<QLabel *>(control))
        geometry.setWidth(std::max(geometry.width(), control->sizeHint().width()));
    control->setGeometry(geometry);
    styleCaption(control, entry.caption);
    if (!entry.hint.empty())
        control->setToolTip(text(entry.hint));
    if (!entry.accessibleName.empty())
        control->setAccessibleName(text(entry.accessibleName));
    const std::string_view description = entry.accessibleDescription.empty() ? entry.hint : entry.accessibleDescription;
    if (!description.empty())
        control->setAccessibleDescription(text(description));
    return control;
}

// "1 krok", "3 kroky", "5 krokov".
QString stepsCounted(std::size_t count)
{
    return QString::fromStdString(PlotRecord::counted(count, "krok", "kroky", "krokov"));
}

QWidget *controlNamed(const TForm1 &form, std::string_view name)
{
    QWidget *control = form.findChild<QWidget *>(text(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(control);
    return control;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    // Before any control exists, so each gets its own interface.
    accessibility::install();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vlnoplet kmitov"));
    setFont(plotting::designFont(plotting::Smoothing::Antialiased));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(plotting::resolveColor(plotting::clBtnFace, background)));
    setPalette(background);
    move(WindowPosition);
    resize(ClientSize);
    setWindowIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(windowIconPixels), windowIconPixelsWidth,
                                            windowIconPixelsHeight, QImage::Format_ARGB32)));

    createControls();
    orderTabStops();
    connectBuddies();
    FormCreate();
    createPlotActions();
    Image1->setExplorer(&explorer_);
    connect(Image1, &PlotView::spoken, this, [this](const QString &text) {
        // Speech and sound take turns: a key that speaks ends a long sound.
        if (sound_->playingLong())
            sound_->stop();
        accessibility::speakAtPlot(Image1, text, plotting::OriginX + explorer_.cursor());
    });
    connect(Image1, &PlotView::leaveRequested, this, &TForm1::leavePlot);
    connect(Image1, &PlotView::stopRequested, sound_, &PlotSound::stop);
    connect(Image1, &PlotView::focusLeft, sound_, &PlotSound::stop);
    connect(Image1, &PlotView::cursorStepped, this, &TForm1::soundStep);
    connect(Image1, &PlotView::soundKeyRefused, this, [this] { announcer_->announce(NoSoundServer); });
    for (SpinEdit *field : {ff1, ff2, faza}) {
        connect(field, &SpinEdit::boundSet, this, [this, field](int value) {
            // Heard with its field, not as a bare number.
            const QString label = field == ff1 ? Label3->text() : field == ff2 ? Label4->text() : Label1->text();
            announcer_->announce(QStringLiteral("%1: %2").arg(label).arg(value));
        });
    }
}

TForm1::~TForm1()
{
    // A rest being drawn is left undrawn.
    restSlices_.stop();
    qApp->removeEventFilter(this);
    // Hidden while the window is whole: hiding moves the focus, and the
    // fields and the application call back into it as it does.
    hide();
    // It shows this window's surface and record.
    delete presenter_;
    delete focusReturn_;
    // The sound ends while the window is whole: its output runs events as
    // it goes, which may still reach the window.
    disconnect(sound_, nullptr, this, nullptr);
    delete std::exchange(sound_, nullptr);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        disconnect(child, nullptr, this, nullptr);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The focused control is marked from the start, not only once the focus
    // has moved by keyboard (a mouse click takes the mark away, as usual).
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void TForm1::createControls()
{
    buttonKeys_ = new ButtonKeys(this);
    connect(buttonKeys_, &ButtonKeys::menuRequested, this, &TForm1::showPlotMenu);
    for (const form_controls::Control &entry : form_controls::Controls) {
        if (auto *button = qobject_cast<QPushButton *>(createControl(*this, entry)))
            buttonKeys_->watch(button);
    }
}

void TForm1::orderTabStops()
{
    std::vector<std::pair<int, QWidget *>> tabStops;
    for (const form_controls::Control &entry : form_controls::Controls) {
        if (entry.tabOrder != form_controls::NoTabStop)
            tabStops.emplace_back(entry.tabOrder, controlNamed(*this, entry.name));
    }
    std::sort(tabStops.begin(), tabStops.end());
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    std::vector<QWidget *> stops;
    for (const auto &[order, control] : tabStops)
        stops.push_back(control);
    focusReturn_ = new PlotFocusReturn(Image1, std::move(stops), sinus);
}

void TForm1::connectBuddies()
{
    for (const form_controls::Control &entry : form_controls::Controls) {
        if (!entry.buddy.empty())
            qobject_cast<QLabel *>(controlNamed(*this, entry.name))->setBuddy(controlNamed(*this, entry.buddy));
    }
}

void TForm1::createPlotActions()
{
    // The plot's menu entries: its menu, its accessible actions and the
    // window-wide shortcuts all come from this list. In a field Ctrl+C stays
    // the field's own copy, as the field takes it first.
    // The sound's keys are the plot's own, so a field still turns their
    // letters away.
    enum class Reach { Window, Plot };
    enum class Needs { Nothing, Sound };
    // Undo and redo show their keys but do not carry them as shortcuts: an
    // entry that is off takes no key, and these keys must still say that
    // there is nothing to undo. In a field Ctrl+Z stays the field's own.
    const QKeySequence undoKey(QKeySequence::Undo);
    const QKeySequence redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    struct Entry {
        const char *text;
        QKeySequence key;
        Reach reach;
        Needs needs;
        std::function<void()> run;
        // The submenu the plot's menu shows it in, if any.
        const char *submenu = nullptr;
        // Where the window keeps the entry, when it changes it later.
        QAction **kept = nullptr;
        // The key the text shows, when it is not the entry's shortcut.
        QKeySequence shown = {};
    };
    // The readings and jumps are many, and the lesson's entries belong
    // together: each group has a submenu, so the menu fits a projector's
    // screen; their keys work as ever.
    const char *const Readings = "Čítanie a skoky";
    const char *const Lesson = "Lekcia";
    // What reads or moves the explorer's cursor works only in the explorer:
    // with the plot focused, or from its menu opened there.
    const auto inExplorer = [this](std::function<void()> run) {
        return [this, run] {
            if (focusWidget() != Image1) {
                announcer_->announce(QStringLiteral("Najprv preskúmajte graf klávesom F6."));
                return;
            }
            run();
        };
    };
    const Entry entries[] = {
        {"Preskúmať graf", QKeySequence(Qt::Key_F6), Reach::Window, Needs::Nothing, [this] { explorePlot(); }},
        {"Prezentovať na celú obrazovku", QKeySequence(Qt::Key_F11), Reach::Window, Needs::Nothing,
         [this] { togglePresentation(); }, nullptr, &presentAction_},
        {nullptr, {}, Reach::Plot, Needs::Nothing, {}},
        {"Prehrať krivku", QKeySequence(Qt::Key_K), Reach::Plot, Needs::Sound, [this] { playCurve(); }},
        {"Prehrať zvuk", QKeySequence(Qt::Key_Z), Reach::Plot, Needs::Sound, [this] { playOwnSound(); }},
        {"Zvuk pri pohybe", QKeySequence(), Reach::Plot, Needs::Sound,
         [this] {
             soundOnMoveChosen_ = true;
             sayToggled(QStringLiteral("Zvuk pri pohybe"), soundOnMove_);
         },
         nullptr, &soundOnMove_},
        {"Pomalé rázy", QKeySequence(Qt::Key_P), Reach::Plot, Needs::Sound,
         [this] { sayToggled(QStringLiteral("Pomalé rázy"), slowBeats_); }, nullptr, &slowBeats_},
        {"Stereo", QKeySequence(Qt::Key_E), Reach::Plot, Needs::Sound,
         [this] {
             sound_->setPlaced(stereo_->isChecked());
             sayToggled(QStringLiteral("Stereo"), stereo_);
         },
         nullptr, &stereo_},
        {"Krátke čítanie", QKeySequence(Qt::Key_C), Reach::Plot, Needs::Nothing,
         [this] {
             explorer_.setShortReadings(shortReadings_->isChecked());
             sayToggled(QStringLiteral("Krátke čítanie"), shortReadings_);
         },
         Readings, &shortReadings_},
        {"Zopakovať čítanie", QKeySequence(Qt::Key_O), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->say(explorer_.repeat()); }), Readings},
        {"Stupeň kurzora", QKeySequence(Qt::Key_D), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->say(explorer_.degree()); }), Readings},
        {"Ďalší uzol rázov", QKeySequence(Qt::Key_U), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->step(explorer_.jumpTo(PlotExplorer::BeatsMark::Node, true)); }), Readings},
        {"Predchádzajúci uzol rázov", QKeySequence(Qt::SHIFT | Qt::Key_U), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->step(explorer_.jumpTo(PlotExplorer::BeatsMark::Node, false)); }), Readings},
        {"Ďalší vrchol rázov", QKeySequence(Qt::Key_V), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->step(explorer_.jumpTo(PlotExplorer::BeatsMark::Crest, true)); }), Readings},
        {"Predchádzajúci vrchol rázov", QKeySequence(Qt::SHIFT | Qt::Key_V), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->step(explorer_.jumpTo(PlotExplorer::BeatsMark::Crest, false)); }), Readings},
        {"Najväčšia hodnota", QKeySequence(Qt::Key_N), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->step(explorer_.jumpToExtreme(true)); }), Readings},
        {"Najmenšia hodnota", QKeySequence(Qt::Key_M), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->step(explorer_.jumpToExtreme(false)); }), Readings},
        {"Všetky krivky v kurzore", QKeySequence(Qt::Key_A), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->say(explorer_.allCurves()); }), Readings},
        {"Súhrn krivky", QKeySequence(Qt::Key_S), Reach::Plot, Needs::Nothing,
         inExplorer([this] { Image1->say(explorer_.summary()); }), Readings},
        {nullptr, {}, Reach::Plot, Needs::Nothing, {}},
        {"Späť", QKeySequence(), Reach::Window, Needs::Nothing, [this] { undo(); }, nullptr, &undoAction_, undoKey},
        {"Znova", QKeySequence(), Reach::Window, Needs::Nothing, [this] { redo(); }, nullptr, &redoAction_, redoKey},
        {nullptr, {}, Reach::Plot, Needs::Nothing, {}},
        {"Otvoriť lekciu…", QKeySequence::Open, Reach::Window, Needs::Nothing, [this] { openLesson(); }, Lesson},
        {"Ďalší krok lekcie", QKeySequence(Qt::Key_F8), Reach::Window, Needs::Nothing, [this] { nextLessonStep(); }, Lesson},
        {"Zvyšok lekcie", QKeySequence(Qt::SHIFT | Qt::Key_F8), Reach::Window, Needs::Nothing,
         [this] { restOfLesson(); }, Lesson},
        {"Uložiť lekciu…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Reach::Window, Needs::Nothing,
         [this] { keeper_->save(PictureKeeper::Format::Lesson); }, Lesson},
        {nullptr, {}, Reach::Plot, Needs::Nothing, {}},
        {"Tabuľka hodnôt…", QKeySequence(Qt::CTRL | Qt::Key_T), Reach::Window, Needs::Nothing,
         [this] { showValueTable(); }},
        {"Kopírovať obrázok", QKeySequence::Copy, Reach::Window, Needs::Nothing, [this] { keeper_->copy(); }},
        {"Uložiť obrázok…", QKeySequence::Save, Reach::Window, Needs::Nothing, [this] { keeper_->save(); }},
#ifdef VLNOPLET_SVG_EXPORT
        {"Uložiť ako SVG…", QKeySequence(), Reach::Plot, Needs::Nothing,
         [this] { keeper_->save(PictureKeeper::Format::Svg); }},
#endif
        {"Uložiť ako PDF…", QKeySequence(), Reach::Plot, Needs::Nothing,
         [this] { keeper_->save(PictureKeeper::Format::Pdf); }},
        {"Tlačiť…", QKeySequence::Print, Reach::Window, Needs::Nothing, [this] { keeper_->print(); }},
    };
    for (const Entry &entry : entries) {
        if (!entry.text) {
            // Between the groups of the plot's menu.
            auto *separator = new QAction(this);
            separator->setSeparator(true);
            Image1->addAction(separator);
            continue;
        }
        // The shortcut after a tab: the menu shows it in its column, and a
        // screen reader, which reads a menu entry by its text, says it too.
        QString text = QString::fromUtf8(entry.text);
        const QKeySequence shown = entry.key.isEmpty() ? entry.shown : entry.key;
        if (!shown.isEmpty())
            text += QLatin1Char('\t') + shown.toString(QKeySequence::NativeText);
        auto *action = new QAction(text, this);
        if (entry.submenu)
            action->setProperty(PlotView::SubmenuProperty, QString::fromUtf8(entry.submenu));
        action->setShortcut(entry.key);
        action->setShortcutContext(entry.reach == Reach::Window ? Qt::WindowShortcut : Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, entry.run);
        if (entry.reach == Reach::Window)
            addAction(action);
        Image1->addAction(action);
        if (entry.needs == Needs::Sound)
            soundActions_ << action;
        if (entry.kept)
            *entry.kept = action;
    }
    connect(new QShortcut(undoKey, this), &QShortcut::activated, this, &TForm1::undo);
    for (const QKeySequence &sequence : {redoKey, QKeySequence(Qt::CTRL | Qt::Key_Y)})
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, &TForm1::redo);
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
    // Checked while the plot is presented; choosing it again ends that.
    presentAction_->setCheckable(true);
    connect(presenter_, &Presenter::presentingChanged, this, [this](bool presenting) {
        presentAction_->setChecked(presenting);
        presentationEscape_->setEnabled(presenting);
    });
    // While the plot is presented Escape closes the presentation, after a
    // sound that plays.
    presentationEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    presentationEscape_->setEnabled(false);
    connect(presentationEscape_, &QShortcut::activated, this, [this] {
        if (sound_->playing())
            sound_->stop();
        else
            closePresentation();
    });
    // On from the start while there is a sound server, or from when one
    // comes, unless the user has chosen.
    soundOnMove_->setCheckable(true);
    for (QAction *choice : {slowBeats_, stereo_, shortReadings_})
        choice->setCheckable(true);
    soundAvailable(sound_->available());
}

void TForm1::sayToggled(const QString &name, const QAction *toggle)
{
    // A toggle says the state it is left in.
    // "Zvuk" is masculine, the others neuter.
    const bool masculine = toggle == soundOnMove_;
    const QString state = toggle->isChecked() ? (masculine ? QStringLiteral(" zapnutý") : QStringLiteral(" zapnuté"))
                                              : (masculine ? QStringLiteral(" vypnutý") : QStringLiteral(" vypnuté"));
    announcer_->announce(name + state);
}

void TForm1::soundAvailable(bool available)
{
    for (QAction *action : soundActions_) {
        action->setEnabled(available);
        action->setToolTip(available ? QString() : NoSoundServer);
    }
    if (available && !soundOnMoveChosen_)
        soundOnMove_->setChecked(true);
}

void TForm1::playCurve()
{
    // From the cursor to the end, the cursor going with what is heard.
    playSound(ToneGenerator::Sound::Kind::AudioGraph);
}

void TForm1::playOwnSound()
{
    playSound(ToneGenerator::Sound::Kind::OwnSound);
}

void TForm1::playSound(ToneGenerator::Sound::Kind kind)
{
    // The same key again stops it.
    if (sound_->playing(kind)) {
        sound_->stop();
        return;
    }
    const std::optional<Command> curve = explorer_.selected();
    if (!curve) {
        announcer_->announce(QStringLiteral("Graf je prázdny."));
        return;
    }
    if (kind == ToneGenerator::Sound::Kind::AudioGraph) {
        sound_->playAudioGraph(*curve, explorer_.cursor());
        announcer_->hold(sound_->playing());
        return;
    }
    if (PlotExplorer::isZeroEverywhere(*curve)) {
        announcer_->announce(QStringLiteral("súčet je nulový"));
        return;
    }
    const bool slow = slowBeats_->isChecked() && curve->kind == Command::Kind::Sum;
    sound_->playOwnSound(*curve, explorer_.cursor(), slow);
    // Nothing is said over the tones; what was asked for waits for their end.
    announcer_->hold(sound_->playing());
    if (slow)
        announcer_->announce(beatsRateText(ToneGenerator::beatsPerSecond(*curve, true)));
}

QString TForm1::beatsRateText(double perSecond)
{
    if (perSecond == 0)
        return QStringLiteral("bez rázov");
    return QStringLiteral("rázy: %1 za sekundu").arg(QString::fromStdString(PlotExplorer::decimalText(perSecond)));
}

void TForm1::soundStep()
{
    if (!soundOnMove_->isChecked() || !sound_->available())
        return;
    if (explorer_.stayedAtEnd()) {
        sound_->playBoop(explorer_.cursor());
        return;
    }
    if (const std::optional<Command> curve = explorer_.selected())
        sound_->playNote(PlotExplorer::value(*curve, explorer_.cursor()), explorer_.cursor());
}

void TForm1::soundEnded(std::optional<int> degree)
{
    // The screen reader hears where the audio graph stopped.
    if (degree) {
        explorer_.setCursor(*degree);
        Image1->showReading(QString::fromStdString(explorer_.at(*degree)));
        if (Image1->hasFocus())
            Image1->say(explorer_.comeBack());
    }
    // Then what waited for the sound's end.
    announcer_->hold(false);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    sound_->stop();
    closePresentation();
    QWidget::closeEvent(event);
}

void TForm1::togglePresentation()
{
    presenter_->toggle();
}

void TForm1::closePresentation()
{
    presenter_->close();
}

void TForm1::takeKey(QKeyEvent *event)
{
    raise();
    activateWindow();
    // The window's shortcuts first (the plot's own while the plot has the
    // focus), then the focused control, as a key pressed in the window.
    const QKeySequence pressed(event->keyCombination());
    QList<QAction *> entries = actions();
    if (Image1->hasFocus())
        entries += Image1->actions();
    for (QAction *action : std::as_const(entries)) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return;
        }
    }
    for (QShortcut *shortcut : findChildren<QShortcut *>(Qt::FindDirectChildrenOnly)) {
        if (shortcut->isEnabled() && shortcut->keys().contains(pressed)) {
            emit shortcut->activated();
            return;
        }
    }
    QKeyEvent again(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                    quint16(event->count()));
    QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, &again);
}

void TForm1::explorePlot()
{
    Image1->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::leavePlot()
{
    // Escape stops a sound first.
    if (sound_->playing()) {
        sound_->stop();
        return;
    }
    focusReturn_->leave();
}

bool TForm1::focusNextPrevChild(bool next)
{
    return focusReturn_->tab(next) || QWidget::focusNextPrevChild(next);
}

void TForm1::commitFields()
{
    // However a command was started (a screen reader presses a button
    // without moving the focus), a number typed out of range is set into it
    // first, as leaving the field does.
    for (SpinEdit *field : {ff1, ff2, faza})
        field->commitRange();
}

void TForm1::showPlotMenu(QWidget *at)
{
    // At the control that has the focus, where the keyboard user looks.
    Image1->showMenu(at->mapToGlobal(QPoint(at->width() / 2, at->height() / 2)), PlotView::Opening::Keyboard);
}

void TForm1::drawn(const QString &said)
{
    sound_->stop();
    explorer_.recordChanged();
    Image1->update();
    presenter_->update();
    undoAction_->setEnabled(session_.canUndo());
    redoAction_->setEnabled(session_.canRedo());
    if (valueTable_)
        valueTable_->refresh();
    // A screen reader reads the whole of it at the plot, and hears the new
    // entry wherever the focus is.
    const QString description = QString::fromStdString(session_.record().sentence());
    Image1->setAccessibleDescription(description);
    if (!said.isEmpty()) {
        // Undone or redone in the explorer: where the cursor now is, if the
        // selected curve changed.
        QString text = said;
        const std::optional<Command> selected = explorer_.selected();
        if (focusWidget() == Image1 && selected != selectedBefore_) {
            text += selected ? QStringLiteral(". Kurzor na krivke %1").arg(QString::fromStdString(PlotRecord::words(*selected)))
                             : QStringLiteral(". Graf je prázdny");
        }
        announcer_->announce(text);
        return;
    }
    const std::string entry = session_.record().lastEntry();
    announcer_->announce(entry.empty() ? description : QString::fromStdString(entry));
}

void TForm1::FormCreate()
{
    restSlices_.setSingleShot(true);
    connect(&restSlices_, &QTimer::timeout, this, &TForm1::runRestSlice);
    PlotCanvas = &Image1->canvas();
    keeper_ = new PictureKeeper(this, *PlotCanvas, session_.record());
    session_.bind(*PlotCanvas);
    connect(&session_, &PlotSession::done, this, &TForm1::done);
    presenter_ = new Presenter(this, *PlotCanvas, session_.record());
    connect(presenter_, &Presenter::keyHanded, this, &TForm1::takeKey);
    // The explorer on the wall too, whenever it is on in the window.
    connect(Image1, &PlotView::explorerChanged, this, [this] {
        if (!Image1->hasFocus()) {
            presenter_->showMark(std::nullopt);
            return;
        }
        presenter_->showMark(PresentationView::Mark{explorer_.cursor(), Image1->readout(), explorer_.selectedEntry()});
    });
    sound_ = new PlotSound(this);
    connect(sound_, &PlotSound::availabilityChanged, this, &TForm1::soundAvailable);
    connect(sound_, &PlotSound::ended, this, &TForm1::soundEnded);
    connect(sound_, &PlotSound::degreeHeard, this, [this](int degree) {
        // The cursor and its readout go with what is heard, unsaid.
        explorer_.setCursor(degree);
        Image1->showReading(QString::fromStdString(explorer_.at(degree)));
    });
    announcer_ = new accessibility::Announcer(this);
    connect(announcer_, &accessibility::Announcer::announced, Image1, &PlotView::heard);
    connect(keeper_, &PictureKeeper::announced, announcer_, &accessibility::Announcer::announce);
    Image1->setAccessibleDescription(QString::fromStdString(session_.record().sentence()));
}

void TForm1::F1Click()
{
    finishRest();
    commitFields();
    session_.run(Command::f1Curve(ff1->value()));
}

void TForm1::sinusClick()
{
    finishRest();
    commitFields();
    session_.run(Command::f2Curve(ff2->value(), faza->value()));
}

void TForm1::VysledokClick()
{
    finishRest();
    commitFields();
    session_.run(Command::sumCurve(ff1->value(), ff2->value(), faza->value()));
}

void TForm1::suradniceClick()
{
    finishRest();
    session_.run(Command::axes());
}

void TForm1::zmazatClick()
{
    finishRest();
    session_.run(Command::clearing());
}

void TForm1::done(PlotSession::Change change, const Command &command)
{
    // A rest being drawn is shown and said at its end.
    if (drawingRest_)
        return;
    switch (change) {
    case PlotSession::Change::Ran:
        drawn();
        return;
    case PlotSession::Change::Undone:
        drawn(QStringLiteral("Späť: ") + commandWords(command));
        return;
    case PlotSession::Change::Redone:
        drawn(QStringLiteral("Znova: ") + commandWords(command));
        return;
    }
}

void TForm1::undo()
{
    finishRest();
    selectedBefore_ = explorer_.selected();
    if (!session_.undo())
        announcer_->announce(QStringLiteral("Nie je čo vrátiť"));
}

void TForm1::redo()
{
    finishRest();
    selectedBefore_ = explorer_.selected();
    if (!session_.redo())
        announcer_->announce(QStringLiteral("Nie je čo zopakovať"));
}

QString TForm1::commandWords(const Command &command) const
{
    // Clearing is said as its button says it.
    if (command.kind == Command::Kind::Clearing)
        return zmazat->text();
    return QString::fromStdString(PlotRecord::words(command));
}

void TForm1::openLesson(const QString &chosen)
{
    finishRest();
    QString path = chosen;
    if (path.isEmpty()) {
        const std::optional<QString> asked = keeper_->askLessonToOpen();
        if (!asked)
            return;
        path = *asked;
    }
    const QString name = QFileInfo(path).fileName();
    const lesson_file::Opened opened = lesson_file::open(path);
    if (!opened.ok()) {
        // Refused whole: nothing of it is drawn, and the plot stays.
        keeper_->tell(QStringLiteral("Otvoriť lekciu"), QStringLiteral("Lekciu „%1“ sa nedá otvoriť: %2. Nič sa "
                                                                       "nenakreslilo.")
                                                            .arg(name, opened.message()));
        return;
    }
    // Over a drawing the lesson starts on a cleared plot, as a command of
    // its own: Ctrl+Z brings the drawing back.
    const bool cleared = !session_.record().entries().empty();
    if (cleared)
        session_.run(Command::clearing());
    lesson_ = opened.lesson.steps;
    lessonNext_ = 0;
    lessonName_ = name;
    const QString clearedText = cleared ? QStringLiteral(" Predošlý graf je zmazaný, Ctrl+Z ho vráti.") : QString();
    if (opened.picture) {
        // A saved picture is drawn again whole.
        runLessonSteps(lesson_.size());
        announcer_->announce(QStringLiteral("Obrázok „%1“ znova nakreslený: %2.%3")
                                 .arg(name, stepsCounted(lesson_.size()),
                                      clearedText));
        return;
    }
    showLessonTitle();
    announcer_->announce(QStringLiteral("Lekcia „%1“ otvorená: %2. Ďalší krok: F8, zvyšok: Shift+F8.%3")
                             .arg(name, stepsCounted(lesson_.size()),
                                  clearedText));
}

void TForm1::nextLessonStep()
{
    finishRest();
    if (lessonNext_ >= lesson_.size()) {
        announcer_->announce(lesson_.empty() ? QStringLiteral("Nie je otvorená žiadna lekcia.")
                                             : QStringLiteral("Lekcia je na konci."));
        return;
    }
    runLessonSteps(1);
    const Command &step = lesson_[lessonNext_ - 1];
    announcer_->announce(QStringLiteral("Krok %1 z %2: %3, %4")
                             .arg(lessonNext_)
                             .arg(lesson_.size())
                             .arg(QString::fromStdString(plot_steps::wordsOf(step)), commandWords(step)));
}

void TForm1::restOfLesson()
{
    if (drawingRest_)
        return;
    if (lessonNext_ >= lesson_.size()) {
        nextLessonStep();
        return;
    }
    restCount_ = lesson_.size() - lessonNext_;
    drawingRest_ = true;
    // Any key or click in the program from now on comes after the rest.
    qApp->installEventFilter(this);
    runRestSlice();
}

void TForm1::runRestSlice()
{
    QElapsedTimer slice;
    slice.start();
    while (lessonNext_ < lesson_.size() && slice.elapsed() < RestSliceMilliseconds)
        runLessonSteps(std::min<std::size_t>(RestStepsBetweenLooks, lesson_.size() - lessonNext_));
    if (lessonNext_ < lesson_.size()) {
        // What is drawn so far is shown as it grows.
        Image1->update();
        restSlices_.start(0);
        return;
    }
    endRest();
}

void TForm1::finishRest()
{
    if (!drawingRest_)
        return;
    restSlices_.stop();
    runLessonSteps(lesson_.size() - lessonNext_);
    endRest();
}

void TForm1::endRest()
{
    restSlices_.stop();
    qApp->removeEventFilter(this);
    drawingRest_ = false;
    // Shown and said once, for all the steps.
    showStepInputs();
    drawn();
    showLessonTitle();
    announcer_->announce(QStringLiteral("Zvyšok lekcie nakreslený: %1; lekcia je na konci.")
                             .arg(stepsCounted(restCount_)));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::Close:
        finishRest();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::runLessonSteps(std::size_t count)
{
    for (std::size_t i = 0; i < count && lessonNext_ < lesson_.size(); ++i) {
        const Command step = lesson_[lessonNext_++];
        // The fields show the inputs of the step drawn (of a rest, of its
        // last steps, at its end); they are read, as always, only by a
        // button.
        switch (step.kind) {
        case Command::Kind::Sum:
            stepInputs_ = {step.f1, step.f2, step.phase};
            break;
        case Command::Kind::F1:
            stepInputs_.f1 = step.f1;
            break;
        case Command::Kind::F2:
            stepInputs_.f2 = step.f2;
            stepInputs_.phase = step.phase;
            break;
        case Command::Kind::Axes:
        case Command::Kind::Clearing:
            break;
        }
        if (!drawingRest_)
            showStepInputs();
        session_.run(step);
    }
    if (!drawingRest_)
        showLessonTitle();
}

void TForm1::showStepInputs()
{
    if (stepInputs_.f1)
        ff1->setValue(*stepInputs_.f1);
    if (stepInputs_.f2)
        ff2->setValue(*stepInputs_.f2);
    if (stepInputs_.phase)
        faza->setValue(*stepInputs_.phase);
    stepInputs_ = {};
}

void TForm1::showLessonTitle()
{
    // The step just drawn, where the class sees it.
    QString title = QStringLiteral("Vlnoplet kmitov");
    if (!lesson_.empty()) {
        title += QStringLiteral(" – lekcia %1, krok %2 z %3").arg(lessonName_).arg(lessonNext_).arg(lesson_.size());
        if (lessonNext_ > 0)
            title += QStringLiteral(": ") + QString::fromStdString(plot_steps::wordsOf(lesson_[lessonNext_ - 1]));
    }
    setWindowTitle(title);
}

void TForm1::showValueTable()
{
    if (!valueTable_)
        valueTable_ = new ValueTableDialog(this, session_.record(),
                                           [this](const QByteArray &csv, QWidget *over) { keeper_->saveTable(csv, over); });
    valueTable_->refresh();
    valueTable_->show();
    valueTable_->raise();
    valueTable_->activateWindow();
}

void TForm1::KoniecClick()
{
    close();
}
