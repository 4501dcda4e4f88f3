# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real screen reader Orca speaks of the program."""

from proefbank import antwoordveld, controle, voer_uit, wacht_tot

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
def uitkomst_na_controleer_wordt_gesproken(bank):
    app = bank.maalvink()
    merk = bank.orca.merk()
    app.toets("F2")
    bank.orca.wacht_op_spraak(r"\b0 van de 10 goed; fout: som 1, som 2, .* en som 10; behaalde punten 0 op 10", merk)


@controle(orca=True)
def info_wordt_voorgelezen(bank):
    app = bank.maalvink()
    merk = bank.orca.merk()
    app.toets("F1")
    bank.orca.wacht_op_spraak(r"Info\. Maalvink v\.6 .*flexibel programma.* Sluiten met Enter of Escape\.", merk)


@controle(orca=True)
def uitslag_na_wedstrijd_wordt_gesproken(bank):
    app = bank.maalvink(versneld=True)
    app.toets("F7")
    app.toets("1")
    app.toets("Return")
    wacht_tot(lambda: app.toont(app.zoek("START", "push button")), "START shows")
    merk = bank.orca.merk()
    app.toets("F4")
    bank.orca.wacht_op_spraak(r"De tijd is om\. Puntentotaal 0 op 0, 0 procent juist\. "
                              r"Terug naar de oefening met RESET of Escape\.", merk)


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
