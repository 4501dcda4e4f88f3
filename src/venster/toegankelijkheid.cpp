#include "toegankelijkheid.h"

#include "besturingen.h"
#include "vormgeving.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <functional>
#include <utility>

namespace {

// Names for the controls whose caption says nothing, or nothing a screen
// reader can say well. Controls with a plain caption keep it as their name.
struct Toegankelijk {
    const char* Besturing;
    const char* Naam;
};

const Toegankelijk VasteNamen[] = {
    {"MaxTerm1", "Max. vermenigvuldigtal"},
    {"MaxTerm2", "Max. vermenigvuldiger"},
    {"TimerMinuten", "Timer in minuten"},
    {"RadioGroup1", "Teken van de getallen"},
    {"Groep1", "Soort getallen"},
    // Check boxes start with their caption, so voice control finds them by
    // what it sees.
    {"VermenigvuldigtalGroterDanVermenigvuldiger",
     "Verm.tal > Vermenigvuldiger: vermenigvuldigtal niet kleiner dan vermenigvuldiger"},
    {"GeheleGetallen", "Gehele getallen"},
    {"CijfersNaDeKomma", "Cijfers na de komma"},
    {"Image3", "Schriftelijke opgave printen"},
    {"Image1", "Info over het programma"},
    {"Image4", "Stop het programma"},
    {"Panel1", "Oefening"},
    {"Panel2", "Punten"},
    {"Help", "Help"},
    {"RichEdit1", "Schriftelijke opgave"},
    {"Panel3", "Uitslag"},
    {"Info", "Info"},
    {"Image2", "Maalvink"},
    {"OKKnop", "OK"},
};

// What a label says to a screen reader, worked out from its caption each
// time it is asked. The label keeps no accessible name of its own, so every
// change of its caption is still announced as a change of its name.
class Voorlezing : public QAccessibleWidget {
public:
    Voorlezing(QLabel* label, std::function<QString(const QString&)> naam)
        : QAccessibleWidget(label, QAccessible::StaticText), Naam(std::move(naam))
    {
    }

    QString text(QAccessible::Text soort) const override
    {
        if (soort != QAccessible::Name)
            return QAccessibleWidget::text(soort);
        return Naam(static_cast<const QLabel*>(widget())->text());
    }

private:
    std::function<QString(const QString&)> Naam;
};

// Puts a Voorlezing in the place of the stock interface of the label.
void ZetVoorlezing(QLabel* label, std::function<QString(const QString&)> naam)
{
    if (QAccessibleInterface* standaard = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standaard));
    QAccessible::registerAccessibleInterface(new Voorlezing(label, std::move(naam)));
}

std::function<QString(const QString&)> MetVoorvoegsel(const char* voorvoegsel)
{
    const QString begin = Vormgeving::Tekst(voorvoegsel);
    return [begin](const QString& opschrift) {
        return opschrift.isEmpty() ? begin : begin + QStringLiteral(": ") + opschrift;
    };
}

} // namespace

void ZetToegankelijkheid(const Besturingen& besturingen, const QHash<QWidget*, QString>& hulpteksten)
{
    for (const auto& [besturing, naam] : VasteNamen)
        besturingen.Neem(besturing)->setAccessibleName(Vormgeving::Tekst(naam));
    for (auto help = hulpteksten.cbegin(); help != hulpteksten.cend(); ++help) {
        if (!help.value().isEmpty())
            help.key()->setAccessibleDescription(help.value());
    }

    for (int i = 1; i <= 10; ++i) {
        const QString som = QStringLiteral("som %1").arg(i);
        const QByteArray oef = "Oef" + QByteArray::number(i);
        const auto deel = [&](const char* naam) { return besturingen.Neem((oef + naam).constData()); };
        deel("Nummer")->setAccessibleName(som);
        deel("Maal")->setAccessibleName(QStringLiteral("maal"));
        deel("Is")->setAccessibleName(QStringLiteral("is"));
        // The answer field names its sum itself, renewed with every sum.
        auto* result = besturingen.Neem<QLineEdit>((oef + "Result").constData());

        // "som 3: 7 x 8, antwoord 56, GOED": the whole row, read at the verdict.
        ZetVoorlezing(besturingen.Neem<QLabel>((oef + "Kontrol").constData()),
                      [som, term1 = QPointer<QLabel>(besturingen.Neem<QLabel>((oef + "Term1").constData())),
                       term2 = QPointer<QLabel>(besturingen.Neem<QLabel>((oef + "Term2").constData())),
                       result = QPointer<QLineEdit>(result)](const QString& oordeel) {
            if (!term1 || !term2 || !result)
                return som;
            QString tekst = som + QStringLiteral(": ") + term1->text() + QStringLiteral(" x ") + term2->text();
            tekst += result->text().isEmpty() ? QStringLiteral(", geen antwoord")
                                              : QStringLiteral(", antwoord ") + result->text();
            if (!oordeel.isEmpty())
                tekst += QStringLiteral(", ") + oordeel;
            return tekst;
        });
    }

    const std::pair<const char*, const char*> tellers[] = {
        {"Reeksteller", "Oefening nummer"},
        {"Label6", "Behaalde punten"},
        {"Label8", "Maximum punten"},
        {"KlokVenster", "Resterende tijd"},
        {"Label48", "Puntentotaal"},
        {"Label49", "Maximum"},
        {"Label51", "Percentage juist"},
    };
    for (const auto& [label, voorvoegsel] : tellers)
        ZetVoorlezing(besturingen.Neem<QLabel>(label), MetVoorvoegsel(voorvoegsel));
}
