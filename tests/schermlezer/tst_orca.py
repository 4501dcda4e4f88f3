"""What the real screen reader Orca speaks of the program."""

from proefbank import antwoordveld, controle, voer_uit

MELDING = "Zeven van de tien goed"


@controle(orca=True)
def tab_tussen_antwoordvelden_wordt_gesproken(bank):
    app = bank.maalvink()
    for toets, som in [("Tab", 2), ("Tab", 3), ("shift+Tab", 2), ("Return", 3)]:
        merk = bank.orca.merk()
        app.toets(toets)
        # The field's name says its sum.
        bank.orca.wacht_op_spraak(antwoordveld(som).pattern, merk)


@controle(orca=True)
def melding_wordt_elke_keer_gesproken(bank):
    app = bank.melding_proef(MELDING)
    merk = bank.orca.merk()
    app.toets("space")
    bank.orca.wacht_op_spraak(MELDING, merk)
    app.toets("space")
    bank.orca.wacht_op_spraak(MELDING, merk, aantal=2)
    assert app.heeft_focus(app.zoek("Zeg")), "the notification took the focus"


voer_uit()
