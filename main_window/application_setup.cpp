// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"

#include "design_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QToolTip>


namespace {

// One entry of the table below: context and source together are the key, as the same English text
// can need another translation elsewhere. The pointers are to string literals, which live as long
// as the program; the Slovak is read as UTF-8.
struct Text {
    const char *context;
    const char *source;
    const char *slovak;
};

// Texts of Qt's dialogs that its Slovak translation leaves in English.
constexpr Text OwnTexts[] = {
    Text{"QPlatformTheme", "OK", "OK"},
    Text{"QPlatformTheme", "Cancel", "Zrušiť"},
    Text{"QPlatformTheme", "Open", "Otvoriť"},
    Text{"QPlatformTheme", "Save", "Uložiť"},
    Text{"QAbstractFileIconProvider", "Drive", "Jednotka"},
    Text{"QAbstractFileIconProvider", "Folder", "Priečinok"},
    Text{"QFileDialog", "Alt+Left", "Alt+Vľavo"},
    Text{"QFileDialog", "Alt+Right", "Alt+Vpravo"},
    Text{"QFileDialog", "Alt+Up", "Alt+Hore"},
    Text{"QPageSetupWidget", "Cicero (CC)", "Cicero (CC)"},
    Text{"QPageSetupWidget", "Custom", "Vlastný"},
    Text{"QPageSetupWidget", "Didot (DD)", "Didot (DD)"},
    Text{"QPageSetupWidget", "Page Layout", "Rozloženie strany"},
    Text{"QPageSetupWidget", "Page order:", "Poradie strán:"},
    Text{"QPageSetupWidget", "Pages per sheet:", "Strán na list:"},
    Text{"QPageSetupWidget", "Pica (P̸)", "Pica (P̸)"},
    Text{"QPageSetupWidget", "mm", "mm"},
    Text{"QPrintDialog", "1 (1x1)", "1 (1 × 1)"},
    Text{"QPrintDialog", "2 (2x1)", "2 (2 × 1)"},
    Text{"QPrintDialog", "4 (2x2)", "4 (2 × 2)"},
    Text{"QPrintDialog", "6 (2x3)", "6 (2 × 3)"},
    Text{"QPrintDialog", "9 (3x3)", "9 (3 × 3)"},
    Text{"QPrintDialog", "16 (4x4)", "16 (4 × 4)"},
    Text{"QPrintDialog", "All Pages", "Všetky strany"},
    Text{"QPrintDialog", "Odd Pages", "Nepárne strany"},
    Text{"QPrintDialog", "Even Pages", "Párne strany"},
    Text{"QPrintDialog", "Left to Right, Top to Bottom", "Zľava doprava, zhora nadol"},
    Text{"QPrintDialog", "Left to Right, Bottom to Top", "Zľava doprava, zdola nahor"},
    Text{"QPrintDialog", "Right to Left, Bottom to Top", "Sprava doľava, zdola nahor"},
    Text{"QPrintDialog", "Right to Left, Top to Bottom", "Sprava doľava, zhora nadol"},
    Text{"QPrintDialog", "Bottom to Top, Left to Right", "Zdola nahor, zľava doprava"},
    Text{"QPrintDialog", "Bottom to Top, Right to Left", "Zdola nahor, sprava doľava"},
    Text{"QPrintDialog", "Top to Bottom, Left to Right", "Zhora nadol, zľava doprava"},
    Text{"QPrintDialog", "Top to Bottom, Right to Left", "Zhora nadol, sprava doľava"},
    Text{"QPrintPropertiesDialog", "Job Options", "Voľby úlohy"},
    Text{"QPrintPropertiesDialog", "Printer Properties", "Vlastnosti tlačiarne"},
    Text{"QPrintPropertiesWidget", "Advanced", "Rozšírené"},
    Text{"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", "Niektoré voľby si odporujú. Opravte ich, prosím."},
    Text{"QPrintSettingsOutput", "Double Sided Printing", "Obojstranná tlač"},
    Text{"QPrintSettingsOutput", "Long side binding", "Väzba na dlhšej strane"},
    Text{"QPrintSettingsOutput", "Off", "Vypnutá"},
    Text{"QPrintSettingsOutput", "Page Set:", "Výber strán:"},
    Text{"QPrintSettingsOutput", "Pages", "Strany"},
    Text{"QPrintSettingsOutput", "Short side binding", "Väzba na kratšej strane"},
    Text{"QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.", "Zadajte strany alebo rozsahy oddelené čiarkami; rozsah sú dve čísla spojené spojovníkom. Napríklad 3,5-7,9 vytlačí strany 3, 5, 6, 7 a 9."},
    Text{"QCupsJobWidget", "Banner Pages", "Úvodné strany"},
    Text{"QCupsJobWidget", "Billing information:", "Údaje na vyúčtovanie:"},
    Text{"QCupsJobWidget", "Classified", "Utajené"},
    Text{"QCupsJobWidget", "Confidential", "Dôverné"},
    Text{"QCupsJobWidget", "Day (06:00 to 17:59)", "Deň (06:00 až 17:59)"},
    Text{"QCupsJobWidget", "End:", "Koniec:"},
    Text{"QCupsJobWidget", "Hold Indefinitely", "Pozdržať natrvalo"},
    Text{"QCupsJobWidget", "Job", "Úloha"},
    Text{"QCupsJobWidget", "Job Control", "Riadenie úlohy"},
    Text{"QCupsJobWidget", "Job priority:", "Priorita úlohy:"},
    Text{"QCupsJobWidget", "Night (18:00 to 05:59)", "Noc (18:00 až 05:59)"},
    Text{"QCupsJobWidget", "None", "Žiadne"},
    Text{"QCupsJobWidget", "Print Immediately", "Tlačiť ihneď"},
    Text{"QCupsJobWidget", "Scheduled printing:", "Naplánovaná tlač:"},
    Text{"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "Druhá zmena (16:00 až 23:59)"},
    Text{"QCupsJobWidget", "Secret", "Tajné"},
    Text{"QCupsJobWidget", "Specific Time", "Zadaný čas"},
    Text{"QCupsJobWidget", "Standard", "Štandardné"},
    Text{"QCupsJobWidget", "Start:", "Začiatok:"},
    Text{"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "Tretia zmena (00:00 až 07:59)"},
    Text{"QCupsJobWidget", "Top Secret", "Prísne tajné"},
    Text{"QCupsJobWidget", "Unclassified", "Neutajené"},
    Text{"QCupsJobWidget", "Weekend (Saturday to Sunday)", "Víkend (sobota až nedeľa)"},
};

// The English side is compared as Latin-1 with a whole word, capitals included, so "in" does not
// match inside "Fine" and "extra" does not match "Extra".
struct Word {
    const char *english;
    const char *slovak;
};

// The words of paper names ("Envelope C5", "Letter / ANSI A", "%1 x %2 in"),
// translated one by one; codes such as "C5" or "ANSI A" stay.
constexpr Word PaperWords[] = {
    Word{"Envelope", "obálka"},
    Word{"Letter", "list US"},
    Word{"Legal", "úradný US"},
    Word{"Executive", "výkonný"},
    Word{"Ledger", "účtovný"},
    Word{"Tabloid", "bulvárny"},
    Word{"Extra", "extra"},
    Word{"Plus", "plus"},
    Word{"Small", "malý"},
    Word{"Architect", "architektonický"},
    Word{"Note", "poznámkový"},
    Word{"Statement", "výpisový"},
    Word{"Super", "super"},
    Word{"Postcard", "pohľadnica"},
    Word{"Double", "dvojitá"},
    Word{"Big", "veľký"},
    Word{"Fan-fold", "skladaný"},
    Word{"German", "nemecký"},
    Word{"Monarch", "Monarch"},
    Word{"Personal", "osobná"},
    Word{"Invite", "pozvánka"},
    Word{"Italian", "talianska"},
    Word{"Folio", "folio"},
    Word{"Quarto", "quarto"},
    Word{"in", "palca"},
};

// Translates a paper name word by word and leaves the order alone: "Envelope C5" becomes "obálka
// C5", and "%1 x %2 in" becomes "%1 x %2 palca", with the placeholders kept for Qt to fill.
QString paperName(const char *source)
{
    // Splitting and joining on the same single space keeps the spacing and signs such as "/" as
    // they were: "Letter / ANSI A" gives "list US / ANSI A".
    QStringList words = QString::fromUtf8(source).split(QLatin1Char(' '));
    bool changed = false;
    // Taken by reference, so a replacement goes straight into the list that is joined at the end.
    for (QString &word : words) {
        for (const Word &paperWord : PaperWords) {
            // The search goes on after a match, with the word already replaced. A new entry's
            // Slovak must therefore not equal the English of a later entry, or it would be
            // translated twice.
            if (word == QLatin1String(paperWord.english)) {
                word = QString::fromUtf8(paperWord.slovak);
                // Set even where both sides are alike, as with "Monarch", so such a name counts as
                // translated and is returned as it is.
                changed = true;
            }
        }
    }
    // A null string tells Qt that there is no translation here, so a name made only of codes, such
    // as "A4", stays as Qt has it.
    return changed ? words.join(QLatin1Char(' ')) : QString();
}

// The program's own small translation, looked up from the tables.
class OwnTranslation : public QTranslator {
public:
    // The disambiguation and the number are ignored, so an entry applies to its context and source
    // whatever comes with them, and there are no plural forms.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!context || !sourceText)
            return {};
        // The first entry with both the same context and the same source wins; a second one with
        // that key would never be reached.
        for (const Text &text : OwnTexts) {
            if (qstrcmp(context, text.context) == 0 && qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.slovak);
        }
        // Paper names are put together by rule, not listed whole, and only in this context, so
        // that words such as "Note" or "Small" stay untouched elsewhere.
        if (qstrcmp(context, "QPageSize") == 0)
            return paperName(sourceText);
        // Null again, not an empty text: Qt would take an empty text as the translation and show
        // nothing.
        return {};
    }

    // The base class looks at loaded translation data, of which there is none here, and would call
    // this translator empty although the tables hold texts.
    bool isEmpty() const override { return false; }
};

} // namespace

// Needs the application object to exist already, because translators are installed into it. It
// should also run before any QSettings is made: a changed path does not reach settings objects
// that exist.
ApplicationSetup::ApplicationSetup()
    : ownTranslation_(std::make_unique<OwnTranslation>())
{
    // Qt's file dialog writes its history and last folder to the user's
    // settings when it closes, even on Cancel. The program keeps nothing
    // between runs and writes no file it was not asked for, even when it is
    // killed: the settings' folder is one that can never be made, so they
    // stay in memory (the dialog still remembers its folder within a run).
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/vlnoplet"));

    // Looks in Qt's own translations folder for the Slovak file, such as qtbase_sk.qm. If there is
    // none, the program still starts, with only its own table to translate Qt's texts.
    hasQtTranslation_ = qtTranslation_.load(QLocale(QLocale::Slovak), QStringLiteral("qtbase"), QStringLiteral("_"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed first, so it is asked last: Qt's translation wins where it
    // has a text.
    QCoreApplication::installTranslator(ownTranslation_.get());
    // Qt asks the translator installed last first. For "Folder" in the file dialog's icon provider
    // it asks its own file, gets nothing, and then finds "Priečinok" in the table.
    if (hasQtTranslation_)
        QCoreApplication::installTranslator(&qtTranslation_);

    // One font is made and given to both, as tool tips have a font setting of their own that the
    // application's does not replace.
    const QFont face = plotting::designFont(plotting::Smoothing::Antialiased);
    QApplication::setFont(face);
    QToolTip::setFont(face);
}

// Takes both translators out before the members are destroyed, so that no text is looked up in one
// that is gone.
ApplicationSetup::~ApplicationSetup()
{
    // Needs no check of whether Qt's translation was loaded: removing a translator that was not
    // installed does nothing.
    QCoreApplication::removeTranslator(&qtTranslation_);
    QCoreApplication::removeTranslator(ownTranslation_.get());
}
