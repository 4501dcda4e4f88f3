// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without libcups: this program refuses to load it, as the loader
// would where it is not installed. Every question to the print service then
// fails as it does when the service cannot be reached, and nothing crashes.

#include "cupsbron.h"
#include "cupsdienst.h"

#include <QtTest>

#include <dlfcn.h>

#include <cstring>

// Calls to dlopen from this program, and from the libraries it loads, come
// here first; every other library is opened as usual.
extern "C" void* dlopen(const char* bestand, int vlaggen)
{
    using Open = void* (*)(const char*, int);
    static const auto echt = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "dlopen"));
    if (bestand && std::strstr(bestand, "libcups"))
        return nullptr;
    return echt(bestand, vlaggen);
}

class TstZonderCups : public QObject {
    Q_OBJECT

private slots:
    void nietGeladen();
    void printer();
    void opdrachten();
    void apparaat_data();
    void apparaat();
};

void TstZonderCups::nietGeladen()
{
    QCOMPARE(Cups::Adres(Cups::Functie::cupsGetNamedDest), nullptr);
    QCOMPARE(Cups::cupsLastError(), IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    QVERIFY2(QByteArray(Cups::cupsLastErrorString()).contains("libcups.so.2"), Cups::cupsLastErrorString());
}

// What the print step turns into "De printer ... is niet te bereiken".
void TstZonderCups::printer()
{
    Cupsdienst::Antwoord antwoord;
    const auto stand = Cupsdienst::LeesPrinter(Cupsdienst::Wachtrij::Van(QStringLiteral("Klas7/dubbel")), antwoord);
    QVERIFY(!stand);
    QVERIFY(antwoord.Onbereikbaar);
    QVERIFY2(antwoord.Fout.contains(QLatin1String("libcups.so.2")), qPrintable(antwoord.Fout));
}

// The job watcher finds no jobs and learns nothing about them.
void TstZonderCups::opdrachten()
{
    QCOMPARE(Cupsdienst::HoogsteOpdracht(), 0);
    QCOMPARE(Cupsdienst::NieuweOpdrachten(QStringLiteral("Klas7"), 0), QList<int>());
    const Cupsdienst::Opdrachtstand stand = Cupsdienst::LeesOpdracht(12);
    QCOMPARE(stand.Fase, Cupsdienst::Opdrachtfase::Onbekend);
    QCOMPARE(stand.Redenen, QString());
    Cupsdienst::Annuleer(QStringLiteral("Klas7"), 12);
}

void TstZonderCups::apparaat_data()
{
    QTest::addColumn<QString>("apparaat");
    QTest::addColumn<bool>("bereikbaar");
    QTest::newRow("network printer") << "ipp://127.0.0.1:1/ipp/print" << false;
    QTest::newRow("raw socket") << "socket://127.0.0.1:1" << false;
    QTest::newRow("local device") << "usb://Maker/Model" << true;
}

// A network device is not reached without libcups; CUPS reaches the others.
void TstZonderCups::apparaat()
{
    QFETCH(QString, apparaat);
    QFETCH(bool, bereikbaar);
    QCOMPARE(Cupsdienst::ApparaatBereikbaar(apparaat), bereikbaar);
}

QTEST_GUILESS_MAIN(TstZonderCups)
#include "tst_zondercups.moc"
