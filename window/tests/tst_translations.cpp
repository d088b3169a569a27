// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's catalogue of Qt's texts that Qt's Slovak one lacks: every
// source text, and every context, is one Qt itself looks up, found word
// for word among the strings of Qt's libraries and plugins. A mistyped
// source would never be asked for, and its text would stay English.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <QXmlStreamReader>

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everySourceTextIsQtsOwn();

private:
    QByteArray qtStrings_;
};

void TestTranslations::initTestCase()
{
    // Qt's libraries and the plugins the program loads (platforms, themes,
    // print support), whose texts Qt's dialogs show.
    QDirIterator libraries(QLibraryInfo::path(QLibraryInfo::LibrariesPath), {QStringLiteral("libQt6*.so.6")},
                           QDir::Files);
    while (libraries.hasNext()) {
        QFile file(libraries.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        qtStrings_ += file.readAll();
    }
    QDirIterator plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath), {QStringLiteral("*.so")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (plugins.hasNext()) {
        QFile file(plugins.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        qtStrings_ += file.readAll();
    }
    QVERIFY(qtStrings_.contains("QPrintDialog"));
}

void TestTranslations::everySourceTextIsQtsOwn()
{
    QFile catalogue(QStringLiteral(TRANSLATIONS_TS));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&catalogue);
    QStringList notQts;
    int sources = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("name") || reader.name() == QLatin1String("source")) {
            const bool isSource = reader.name() == QLatin1String("source");
            const QString text = reader.readElementText();
            sources += isSource;
            if (!qtStrings_.contains(text.toUtf8()))
                notQts << text;
        }
    }
    QVERIFY(!reader.hasError());
    QVERIFY(sources > 100);
    QVERIFY2(notQts.isEmpty(), qPrintable(notQts.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
