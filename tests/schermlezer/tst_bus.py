# SPDX-License-Identifier: GPL-3.0-or-later
"""What assistive technology finds of the real main window on the AT-SPI bus."""

import re
import time

import pyatspi

from proefbank import (Mislukt, acties, afstammelingen, antwoordveld, controle, rol, verwerk_gebeurtenissen, voer_uit,
                       wacht_tot)

# The panels and group boxes; Orca takes anything with the role "frame" for a window.
PANELEN = ["Punten", "Uitslag", "Info", "Soort getallen", "Instellingen", "Teken van de getallen"]
# The sheet is a form, named with its series number and points: Orca names a
# form as the focus enters it, where it reads every label of a panel first.
BLAD = re.compile(r"Oefening [0-9]+, behaalde punten [0-9]+ op [0-9]+")
PLAATJES = ["Stop het programma", "Schriftelijke opgave printen", "Info over het programma"]


def geen_frame_onder(venster):
    frames = [f"{o.name!r}" for o in afstammelingen(venster) if rol(o) == "frame"]
    assert not frames, f"role frame below the window {venster.name!r}: {', '.join(frames)}"


@controle
def alleen_het_venster_is_een_frame(bank):
    app = bank.maalvink()
    venster = app.venster()
    assert venster.name == "Maalvink v.6 (RPK)", venster.name
    assert rol(venster) == "frame", rol(venster)
    geen_frame_onder(venster)


@controle
def panelen_zijn_panelen(bank):
    app = bank.maalvink()
    rollen = {naam: rol(app.zoek(naam)) for naam in PANELEN}
    fout = {naam: r for naam, r in rollen.items() if r != "panel"}
    assert not fout, f"not a panel: {fout}"
    assert rol(app.zoek(BLAD)) == "form", rol(app.zoek(BLAD))


@controle
def plaatjes_zijn_knoppen_buiten_de_tabvolgorde(bank):
    app = bank.maalvink()
    for naam in PLAATJES:
        plaatje = app.zoek(naam)
        assert rol(plaatje) == "push button", f"{naam!r}: {rol(plaatje)}"
        assert acties(plaatje) == ["Press"], f"{naam!r}: {acties(plaatje)}"
        assert not plaatje.getState().contains(pyatspi.STATE_FOCUSABLE), f"{naam!r} takes the focus"


@controle
def programmaicoon_is_geen_knop(bank):
    icoon = bank.maalvink().zoek("Maalvink")
    assert rol(icoon) == "image", rol(icoon)
    assert "Press" not in acties(icoon), acties(icoon)


@controle
def info_opent_met_de_actie(bank):
    app = bank.maalvink()
    info = app.zoek("Info", "panel")
    assert not app.toont(info), "the About panel shows at start"
    app.druk("Info over het programma")
    wacht_tot(lambda: app.toont(info), "the About panel shows")
    assert app.heeft_focus(app.zoek(antwoordveld(1))), "the press moved the focus"


@controle
def stop_beeindigt_met_de_actie(bank):
    app = bank.maalvink()
    app.druk("Stop het programma")
    code = app.wacht_op_einde()
    assert code == 0, f"exit code {code}"


@controle
def antwoordvelden_met_tab_bereikbaar(bank):
    app = bank.maalvink()
    for som in range(1, 11):
        veld = app.zoek(antwoordveld(som), "text")
        if not (app.toont(veld) and veld.getState().contains(pyatspi.STATE_FOCUSABLE)):
            raise Mislukt(f"answer field {som} cannot be reached")
    for som in list(range(2, 11)) + [1]:
        app.toets("Tab")
        app.wacht_op_focus(antwoordveld(som))
    app.toets("shift+Tab")
    app.wacht_op_focus(antwoordveld(10))


@controle
def printdialoog_zonder_frame(bank):
    app = bank.maalvink()
    app.druk("Schriftelijke opgave printen")
    dialoog = app.venster("dialog")
    app.zoek("Extra blad met oplossingen printen :", "check box", binnen=dialoog)
    geen_frame_onder(dialoog)


@controle
def antwoordvelden_noemen_hun_som_ook_na_een_nieuw_blad(bank):
    app = bank.maalvink()
    def namen():
        return [app.zoek(antwoordveld(som), "text").name for som in range(1, 11)]
    eerste = namen()
    app.toets("F2")
    app.toets("F3")
    wacht_tot(lambda: namen() != eerste, "the answer fields name the sums of the new sheet")


@controle
def controleer_meldt_de_uitkomst(bank):
    oor = bank.aankondigingen()
    app = bank.maalvink()
    app.toets("F2")
    uitkomst = re.compile(r"[0-9]+ van de 10 goed(; fout: .*)?; behaalde punten [0-9]+ op 10\. Volgende oefening met F3\.")
    if app.qt_versie() < (6, 8):
        # No announcements before Qt 6.8: a notification is spoken as it shows.
        melding = app.zoek(uitkomst, "notification")
        wacht_tot(lambda: app.toont(melding), "the outcome shows as a notification")
        return
    wacht_tot(lambda: any(uitkomst.fullmatch(tekst) for tekst in oor.teksten), "the outcome is announced")
    assert len(oor.teksten) == 1, f"announced more than once: {oor.teksten}"
    getoond = [o.name for o in afstammelingen(app.venster()) if rol(o) == "notification" and app.toont(o)]
    assert not getoond, f"a notification shows as well, to be spoken twice: {getoond}"


def laatste_focusmelding(bank, app, doe):
    """What the bus last heard was focused after doe(), once the program is quiet."""
    oor = bank.focusmeldingen()
    doe()
    app.wacht_op_focus(antwoordveld(1))
    def rustig():
        aantal = len(oor.namen)
        time.sleep(0.5)
        verwerk_gebeurtenissen()
        return len(oor.namen) == aantal
    wacht_tot(rustig, "no more focus reports")
    return oor.namen[-1] if oor.namen else None


@controle
def focusmelding_na_een_instelling_is_de_focus(bank):
    """A setting left by Shift+Tab, or by a click into som 4, makes a new sheet
    with the focus in som 1: the last focus report is som 1."""
    app = bank.maalvink()
    for toets, weg in (("F5", lambda: app.toets("shift+Tab")), ("F6", lambda: app.klik(antwoordveld(4)))):
        app.toets(toets)
        app.typ("8")
        laatste = laatste_focusmelding(bank, app, weg)
        assert laatste and antwoordveld(1).fullmatch(laatste), f"after {toets}: the last focus report is {laatste!r}"


voer_uit()
