// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared fixture: a freshly built main window, shown and active, and short
// ways to reach its controls and to work it like a pupil.

#include "hoofdvenster.h"
#include "namen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <optional>

// The look the program sets at start-up, so a test sees the window as the
// pupil does, whatever the desktop's style.
inline void Programmastijl()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// The four number fields of the settings panel.
inline const QStringList Instellingsvelden{Naam::MaxTerm1, Naam::MaxTerm2, Naam::CijfersNaDeKomma, Naam::TimerMinuten};

// A data table with one row for each settings field, in the column "veld".
inline void RijPerInstellingsveld()
{
    QTest::addColumn<QString>("veld");
    for (const QString& veld : Instellingsvelden)
        QTest::newRow(qPrintable(veld)) << veld;
}

// A data table of the two ways the title bar enlarges a window, as the
// window state asked for, in the column "stand".
inline void RijPerVergroting()
{
    QTest::addColumn<int>("stand");
    QTest::newRow("maximise button") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
}

// What an error box said.
struct Foutmelding {
    QString Tekst;
    QMessageBox::Icon Icoon = QMessageBox::NoIcon;
};

// Notes and closes the error box that is open now, if there is one.
inline std::optional<Foutmelding> SluitFoutvenster()
{
    auto* doos = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!doos)
        return std::nullopt;
    Foutmelding melding{doos->text(), doos->icon()};
    doos->accept();
    return melding;
}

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

    // A control of the table in namen.h, as the class it is there.
    template <class T>
    T* zoek(const Objectnaam<T>& naam) const
    {
        return zoek<T>(naam.Tekst);
    }

    QLineEdit* antwoord(int rij) const { return zoek<QLineEdit>(Naam::Result(rij)); }
    QLabel* term1(int rij) const { return zoek<QLabel>(Naam::Term1(rij)); }
    QLabel* term2(int rij) const { return zoek<QLabel>(Naam::Term2(rij)); }
    QLabel* kontrol(int rij) const { return zoek<QLabel>(Naam::Kontrol(rij)); }
    QString tekst(const QString& label) const { return zoek<QLabel>(label)->text(); }

    void klik(const QString& naam) const { QTest::mouseClick(zoek(naam), Qt::LeftButton); }

    // The digits field shows only with decimals: whole numbers go off first.
    void maakZichtbaar(const QString& veld) const
    {
        if (veld == Naam::CijfersNaDeKomma)
            klik(Naam::GeheleGetallen);
    }

    // Clicks a settings field, types the entry and leaves the field with
    // Enter or, as a pupil also does, by clicking into an answer field.
    enum class Verlaat { MetEnter, NaarAntwoord };
    void instel(const QString& veld, const QString& invoer, Verlaat weg = Verlaat::MetEnter) const
    {
        auto* invoerveld = zoek<QLineEdit>(veld);
        QTest::mouseClick(invoerveld, Qt::LeftButton);
        QTest::keyClicks(invoerveld, invoer);
        verlaat(invoerveld, weg);
    }

    void verlaat(QLineEdit* invoerveld, Verlaat weg) const
    {
        if (weg == Verlaat::MetEnter)
            QTest::keyClick(invoerveld, Qt::Key_Return);
        else
            QTest::mouseClick(antwoord(5), Qt::LeftButton);
    }

    // Enters the minutes in TimerMinuten as a pupil does and presses START;
    // false when START does not show.
    [[nodiscard]] bool startWedstrijd(int minuten) const
    {
        instel(Naam::TimerMinuten, QString::number(minuten));
        auto* start = zoek<QPushButton>(Naam::Startknop);
        if (!start->isVisible())
            return false;
        QTest::mouseClick(start, Qt::LeftButton);
        return true;
    }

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
        return {tekst(Naam::Reeksteller), tekst(Naam::Label6), tekst(Naam::Label8)};
    }

    QStringList sommen() const
    {
        QStringList sommen;
        for (int rij = 1; rij <= 10; ++rij)
            sommen << term1(rij)->text() + QLatin1Char('x') + term2(rij)->text();
        return sommen;
    }

    // A move of the pointer with no button held, delivered to the window as
    // the window system does, so Qt picks the control under the pointer. Qt
    // drops a move to where the pointer already is, so it comes from a
    // pixel to the side.
    void beweeg(QWidget* widget, QPoint punt = QPoint(-1, -1)) const
    {
        if (punt == QPoint(-1, -1))
            punt = widget->rect().center();
        const QPoint plek = widget->mapTo(form_.get(), punt);
        QTest::mouseMove(form_->windowHandle(), plek + QPoint(plek.x() > 0 ? -1 : 1, 0));
        QTest::mouseMove(form_->windowHandle(), plek);
    }

    // The control the pointer is over at a point of the window.
    QWidget* onder(QPoint punt) const
    {
        QWidget* widget = form_->childAt(punt);
        return widget ? widget : form_.get();
    }

    // A point of the control where the pointer is over it and not over
    // another control: its middle when free, else the first free point.
    std::optional<QPoint> vrijPunt(QWidget* besturing) const
    {
        const auto vrij = [&](QPoint punt) {
            QWidget* daar = onder(besturing->mapTo(form_.get(), punt));
            return daar == besturing
                || (besturing->isAncestorOf(daar) && daar->objectName().startsWith(QLatin1String("qt_")));
        };
        if (vrij(besturing->rect().center()))
            return besturing->rect().center();
        for (int y = 1; y < besturing->height(); y += 2) {
            for (int x = 1; x < besturing->width(); x += 2) {
                if (vrij({x, y}))
                    return QPoint(x, y);
            }
        }
        return std::nullopt;
    }

    // What the help box shows once the pointer has moved onto the control;
    // nothing when the move leaves the box as it was. A hidden control is
    // shown for the move, as a pupil could get to see it, and hidden again.
    std::optional<QString> hulpOnder(QWidget* besturing) const
    {
        QList<QWidget*> getoond;
        for (QWidget* w = besturing; !w->isWindow(); w = w->parentWidget()) {
            if (w->isHidden()) {
                w->show();
                getoond << w;
            }
        }
        auto* help = zoek<QTextEdit>(Naam::Help);
        const QString merk = QStringLiteral("<<ongewijzigd>>");
        std::optional<QString> tekst;
        if (const auto punt = vrijPunt(besturing)) {
            const QPoint plek = besturing->mapTo(form_.get(), *punt);
            QTest::mouseMove(form_->windowHandle(), plek + QPoint(plek.x() > 0 ? -1 : 1, 0));
            help->setPlainText(merk);
            QTest::mouseMove(form_->windowHandle(), plek);
            if (help->toPlainText() != merk)
                tekst = help->toPlainText();
        } else {
            tekst = QStringLiteral("<<nergens vrij>>");
        }
        for (QWidget* w : std::as_const(getoond))
            w->hide();
        return tekst;
    }

private:
    std::unique_ptr<TForm1> form_;
};
