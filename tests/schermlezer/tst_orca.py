# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real screen reader Orca speaks of a notification said twice.

What Orca speaks of the program itself, task by task, is checked in
tst_taken.py."""

from proefbank import controle, voer_uit

MELDING = "Zeven van de tien goed"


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
