// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server without a window manager nobody hands a new window the
// focus: the main window must ask for it, or the first sheet never comes.

#include "hoofdvenster.h"
#include "namen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

class TstStartactivatie : public QObject {
    Q_OBJECT

private slots:
    void eersteTonenMaaktBlad();
};

void TstStartactivatie::eersteTonenMaaktBlad()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (run through onder-xvfb.sh)");
    TForm1 venster;
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster, 5000));
    auto* term = venster.findChild<QLabel*>(Naam::Term1(1));
    QVERIFY(term);
    QTRY_VERIFY(term->text() != QLatin1String("00000000000"));
    QCOMPARE(venster.findChild<QLabel*>(Naam::Label8)->text(), QStringLiteral("10"));
}

QTEST_MAIN(TstStartactivatie)
#include "tst_startactivatie.moc"
