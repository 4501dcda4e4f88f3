#pragma once
// Shared fixture: a freshly built main window, shown and active, and short
// ways to reach its controls and to work it like a pupil.

#include "hoofdvenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class Venster {
public:
    Venster() : form_(std::make_unique<TForm1>()) {}

    // Shows the window and waits for its first activation.
    [[nodiscard]] bool toon()
    {
        form_->show();
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

    TForm1* form() const { return form_.get(); }

    template <class T = QWidget>
    T* zoek(const QString& naam) const
    {
        T* widget = form_->findChild<T*>(naam);
        if (!widget)
            qFatal("no control named %s", qPrintable(naam));
        return widget;
    }

    QLineEdit* antwoord(int rij) const { return zoek<QLineEdit>(QStringLiteral("Oef%1Result").arg(rij)); }
    QLabel* term1(int rij) const { return zoek<QLabel>(QStringLiteral("Oef%1Term1").arg(rij)); }
    QLabel* term2(int rij) const { return zoek<QLabel>(QStringLiteral("Oef%1Term2").arg(rij)); }
    QLabel* kontrol(int rij) const { return zoek<QLabel>(QStringLiteral("Oef%1Kontrol").arg(rij)); }
    QString tekst(const QString& label) const { return zoek<QLabel>(label)->text(); }

    void klik(const QString& naam) const { QTest::mouseClick(zoek(naam), Qt::LeftButton); }

    // Clicks into an answer field (which empties it) and types the answer.
    void typ(int rij, const QString& antwoord) const
    {
        QTest::mouseClick(this->antwoord(rij), Qt::LeftButton);
        QTest::keyClicks(this->antwoord(rij), antwoord);
    }

    void zetSom(int rij, const QString& a, const QString& b) const
    {
        term1(rij)->setText(a);
        term2(rij)->setText(b);
    }

    // The points panel and the series number, as the pupil reads them.
    QStringList stand() const
    {
        return {tekst(QStringLiteral("Reeksteller")), tekst(QStringLiteral("Label6")), tekst(QStringLiteral("Label8"))};
    }

    QStringList sommen() const
    {
        QStringList sommen;
        for (int rij = 1; rij <= 10; ++rij)
            sommen << term1(rij)->text() + QLatin1Char('x') + term2(rij)->text();
        return sommen;
    }

private:
    std::unique_ptr<TForm1> form_;
};
