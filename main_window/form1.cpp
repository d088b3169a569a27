// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "axes_and_clearing.h"
#include "colors.h"
#include "curves.h"
#include "design_font.h"
#include "form_controls.h"
#include "plot_view.h"
#include "spin_edit.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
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
    palette.setColor(QPalette::ButtonText, QColor(plotting::resolveColor(color, palette)));
    control->setPalette(palette);
}

void createControl(const form_controls::Control &entry, QWidget *parent)
{
    using form_controls::Kind;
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
    const std::string_view description = entry.accessibleDescription.empty() ? entry.hint : entry.accessibleDescription;
    if (!description.empty())
        control->setAccessibleDescription(text(description));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vlnoplet kmitov"));
    setFont(plotting::designFont(plotting::Smoothing::Antialiased));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(plotting::resolveColor(plotting::clBtnFace, background)));
    setPalette(background);
    move(WindowPosition);
    resize(ClientSize);

    createControls();
    orderTabStops();
    connectBuddies();
    bindMembers();
    connectHandlers();
    FormCreate();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The icon only decorates the frame, and decoding it costs as much as
    // building the window: it follows the first picture instead of delaying it.
    if (iconRequested_)
        return;
    iconRequested_ = true;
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
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}

void TForm1::connectBuddies()
{
    for (const form_controls::Control &entry : form_controls::Controls) {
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

void TForm1::FormCreate()
{
    PlotCanvas = &Image1->canvas();
}

void TForm1::F1Click()
{
    plotting::drawF1Curve(*PlotCanvas, ff1->value());
    Image1->update();
}

void TForm1::sinusClick()
{
    plotting::drawF2Curve(*PlotCanvas, ff2->value(), faza->value());
    Image1->update();
}

void TForm1::VysledokClick()
{
    plotting::drawResultCurve(*PlotCanvas, ff1->value(), ff2->value(), faza->value());
    Image1->update();
}

void TForm1::suradniceClick()
{
    plotting::drawAxes(*PlotCanvas);
    Image1->update();
}

void TForm1::zmazatClick()
{
    plotting::clearPlot(*PlotCanvas);
    Image1->update();
}

void TForm1::KoniecClick()
{
    close();
}
