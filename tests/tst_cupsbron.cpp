// SPDX-License-Identifier: GPL-3.0-or-later
// libcups, loaded when printing first asks CUPS: every function the program
// calls is found in the real library, and a library that is missing or is
// not libcups gives none of them and says why.

#include "cupsbron.h"

#include <QtTest>

#include <algorithm>

class TstCupsbron : public QObject {
    Q_OBJECT

private slots:
    void laad_data();
    void laad();
};

void TstCupsbron::laad_data()
{
    QTest::addColumn<QByteArray>("bibliotheek");
    QTest::addColumn<bool>("geladen");
    QTest::addColumn<QString>("reden");   // a part of what the reason says
    QTest::newRow("libcups") << QByteArray("libcups.so.2") << true << QString();
    QTest::newRow("missing") << QByteArray("libmaalvinkgeencups.so.9") << false << "libmaalvinkgeencups.so.9";
    QTest::newRow("not libcups") << QByteArray("libc.so.6") << false << "cupsCancelJob2";
}

void TstCupsbron::laad()
{
    QFETCH(QByteArray, bibliotheek);
    QFETCH(bool, geladen);
    QFETCH(QString, reden);

    const Cups::Bron bron = Cups::Laad(bibliotheek.constData());
    QCOMPARE(bron.Geladen, geladen);
    const auto gevonden = std::count_if(std::begin(bron.Adressen), std::end(bron.Adressen),
                                        [](const void* adres) { return adres != nullptr; });
    QCOMPARE(int(gevonden), geladen ? 25 : 0);
    if (geladen)
        QCOMPARE(QString::fromStdString(bron.Reden), QString());
    else
        QVERIFY2(QString::fromStdString(bron.Reden).contains(reden), bron.Reden.c_str());
}

QTEST_GUILESS_MAIN(TstCupsbron)
#include "tst_cupsbron.moc"
