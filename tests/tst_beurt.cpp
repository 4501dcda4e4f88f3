// SPDX-License-Identifier: GPL-3.0-or-later
// Keys act in the order they were typed, also while a screen reader's
// bridge holds typed keys until the screen reader has heard of them.

#include "venster.h"

#include <QKeyEvent>
#include <QQueue>

#include <memory>
#include <utility>

class TstBeurt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void toetsNaCijfers_data();
    void toetsNaCijfers();
};

namespace {

// Holds every key that comes in from outside and hands it on a moment
// later, in order, as the AT-SPI bridge does while it asks the screen
// reader whether it wants the key.
class Vasthouder : public QObject {
public:
    Vasthouder() { qApp->installEventFilter(this); }
    ~Vasthouder() override
    {
        qApp->removeEventFilter(this);
        for (auto& [doel, toets] : Wachtrij)
            delete toets;
    }

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override
    {
        if (!gebeurtenis->spontaneous()
            || (gebeurtenis->type() != QEvent::KeyPress && gebeurtenis->type() != QEvent::KeyRelease))
            return false;
        const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        Wachtrij.enqueue({doel, new QKeyEvent(toets->type(), toets->key(), toets->modifiers(), toets->text())});
        QTimer::singleShot(5, this, [this] {
            auto [ontvanger, vastgehouden] = Wachtrij.dequeue();
            if (ontvanger)
                QCoreApplication::postEvent(ontvanger, vastgehouden);
            else
                delete vastgehouden;
        });
        return true;
    }

private:
    QQueue<std::pair<QPointer<QObject>, QKeyEvent*>> Wachtrij;
};

} // namespace

void TstBeurt::initTestCase()
{
    Programmastijl();
}

// Digits typed right before a key of the window are in their field when
// the key acts, also while a screen reader's bridge holds typed keys.
void TstBeurt::toetsNaCijfers_data()
{
    QTest::addColumn<bool>("vasthouden");
    QTest::addColumn<bool>("metEnter");   // Enter to the next sum before F2
    QTest::newRow("no screen reader") << false << false;
    QTest::newRow("bridge holds keys") << true << false;
    QTest::newRow("bridge holds keys, Enter then F2") << true << true;
}

void TstBeurt::toetsNaCijfers()
{
    QFETCH(bool, vasthouden);
    QFETCH(bool, metEnter);

    Venster v;
    QVERIFY(v.toon());
    v.zetSom(1, "6", "6");
    std::unique_ptr<Vasthouder> brug;
    if (vasthouden)
        brug = std::make_unique<Vasthouder>();
    QTest::keyClicks(v.antwoord(1), QStringLiteral("36"));
    if (metEnter)
        QTest::keyClick(v.antwoord(1), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTRY_VERIFY(!v.kontrol(1)->text().isEmpty());
    QCOMPARE(v.antwoord(1)->text(), QStringLiteral("36"));
    QCOMPARE(v.kontrol(1)->text(), QStringLiteral("GOED"));
}

QTEST_MAIN(TstBeurt)
#include "tst_beurt.moc"
