# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole tasks by keyboard alone, as a blind pupil does them with the real Orca.

Each task is a table of steps: what the pupil presses or types, and what Orca
must say for it. After every step the answer field Orca named last must be
the one that has the focus: the pupil types into the sum they heard.
The transcript (step, then what Orca said) goes to the test's output.
"""

import os
import re
from decimal import Decimal

from proefbank import ControleOverslaan, Mislukt, controle, voer_uit, wacht_tot

SOM = re.compile(r"som (\d+): (min )?([0-9]+(?:,[0-9]+)?) keer (min )?([0-9]+(?:,[0-9]+)?)")


# A new sheet from a setting also names the sum with the focus, when the
# focus is still there once the flood of the new sheet is past.
NU_IN = r"( Nu in som [0-9]+: [^.]*, antwoord\.)?$"


def som(nummer, rest=r", antwoord"):
    return rf"^som {nummer}: (min )?[0-9,]+ keer (min )?[0-9,]+{rest}"


def product(naam):
    """The product of the sum an answer field is named for, as a Dutch pupil writes it."""
    treffer = SOM.match(naam)
    if not treffer:
        raise Mislukt(f"the focus is not on an answer field but on {naam!r}")
    def getal(teken, cijfers):
        return Decimal(cijfers.replace(",", ".")) * (-1 if teken else 1)
    waarde = getal(treffer[2], treffer[3]) * getal(treffer[4], treffer[5])
    tekst = format(waarde.normalize(), "f") if waarde else "0"
    return tekst.replace(".", ",")


# Keys pressed while Orca is busy can stall the accessibility bus until
# its 25 s timeout; a step that passes never waits this long.
STAPTIJD = 60.0

EEN_BLAD = [
    ("antwoord goed", None),
    ("Return", som(2)),
    ("antwoord fout", None),
    ("Return", som(3)),
    ("typ x", None),
    ("Return", som(4)),
    ("typ 12.5", None),
    ("F2", r"^1 van de 10 goed; fout: som 2, som 3, .* en som 10; behaalde punten 1 op 10\. "
           r"Volgende oefening met F3\.$"),
    # Reviewing: each field says its answer and verdict.
    ("shift+Tab", som(10, ", geen antwoord, fout$")),
    ("Tab", som(1, r", antwoord -?[0-9]+, goed$")),
    ("Tab", som(2, r", antwoord -?[0-9]+, fout$")),
    ("Tab", som(3, ", geen antwoord, fout$")),
    ("Tab", som(4, ", antwoord 12,5, fout$")),
    # Entering a field hid VOLGENDE OEFENING: the key says why.
    ("F3", r"^VOLGENDE OEFENING komt na CONTROLEER: eerst F2, dan F3\.$"),
    ("F2", r"^1 van de 10 goed"),
    ("F3", r"^Oefening 2, behaalde punten 1 op 20"),
    # Both keys at once: the outcome and the new sheet are both said, in order.
    ("snel F2 F3", (r"^0 van de 10 goed", r"^Oefening 3, behaalde punten 1 op 30")),
]

INSTELLINGEN = [
    ("F5", r"^Max\. vermenigvuldigtal, nu 10\b"),
    ("typ 8", None),
    ("Return", r"^Max\. vermenigvuldigtal is nu 8; nieuwe reeks\." + NU_IN),
    ("shift+Tab", som(10)),
    ("F6", r"^Max\. vermenigvuldiger, nu 10\b"),
    ("typ x", None),
    ("Return", r"^Max\. vermenigvuldiger: geen geheel getal, blijft 10\.$"),
    ("Tab", som(2)),
    ("F6", r"^Max\. vermenigvuldiger, nu 10\b"),
    ("Return", r"^Max\. vermenigvuldiger blijft 10\.$"),
    ("F8", r"^Cijfers na de komma: eerst Gehele getallen uit met Shift\+F8\.$"),
    ("shift+F8", r"^Gehele getallen uit, cijfers na de komma met F8; nieuwe reeks\.$"),
    ("F8", r"^Cijfers na de komma, nu 0\b"),
    ("typ 7", None),
    ("Return", r"^Cijfers na de komma is nu 3, het hoogste; nieuwe reeks\." + NU_IN),
    ("Tab", som(2)),
    ("antwoord goed", None),
    ("F2", r"^1 van de 10 goed"),
    ("shift+F8", r"^Gehele getallen aan; nieuwe reeks\.$"),
    ("shift+F6", r"^Enkel negatief aan; nieuwe reeks\.$"),
    ("Tab", som(r"\d+", ", antwoord$")),
    ("shift+F7", r"^Positief én negatief aan; nieuwe reeks\.$"),
    ("shift+F5", r"^Enkel positief aan; nieuwe reeks\.$"),
    ("shift+F9", r"^Verm\.tal > Vermenigvuldiger uit; nieuwe reeks\.$"),
    ("shift+F9", r"^Verm\.tal > Vermenigvuldiger aan; nieuwe reeks\.$"),
]

WEDSTRIJD = [
    ("F4", r"^START komt er met minuten in de timer: F7\.$"),
    ("F7", r"^Timer in minuten, nu 0\b"),
    ("typ 30", None),
    ("Return", r"^Timer in minuten is nu 30; nieuwe reeks; START met F4\." + NU_IN),
    # The clock runs sixty times as fast: a minute passes each second, time
    # enough for the steps below on a slow machine.
    ("F4", r"^De wedstrijd begint: 30 minuten\. Resterende tijd met F4, stoppen met Escape\.$"),
    ("F4", r"^Nog [0-9]+ (minuten|minuut|seconden)"),
    ("F5", r"^Tijdens de wedstrijd blijven de instellingen dicht; stoppen met Escape\.$"),
    ("antwoord goed", None),
    # The warning comes a moment after its minute began; at this pace the
    # end of the run may come first.
    ("wacht", {r"^Nog één minuut\.$",
               r"^De tijd is om\. Puntentotaal 1 op [0-9]+, [0-9]+ procent juist\. "
               r"Terug naar de oefening met RESET of Escape\.$"}),
    ("focus", r"^De tijd is om\. Puntentotaal"),
    ("F2", r"^De tijd is om\. Terug naar de oefening met Escape\.$"),
    ("Escape", r"^Terug naar de oefening: een nieuwe reeks\.$"),
    ("focus", som(1)),
]

INFO = [
    ("F1", r"^Info\. Maalvink v\.6 .* Sluiten met Enter of Escape\.$"),
    ("typ 5", None),
    ("Escape", r"^Info gesloten\. Terug in som 1: .*, antwoord 5\.$"),
    ("shift+F1", r"oplossing"),
    ("F1", r"^Info\."),
    ("Return", r"^Info gesloten\. Terug in som 1: .*, antwoord 5\.$"),
]

def sommen_van_7(zin):
    """Orca's words for a sum of the table of 7, in any field."""
    return rf"^som \d+: (7 keer [0-9]+|[0-9]+ keer 7){zin}"


# The table of 7 with missed sums coming back, then the map read cell by
# cell: down to the row of 7, then right to 7 x 8.
TAFELS = [
    ("shift+F8", r"^Gehele getallen uit, cijfers na de komma met F8; nieuwe reeks\.$"),
    ("F11", r"^Tafels: enkel bij gehele getallen; eerst Gehele getallen aan met Shift\+F8\.$"),
    ("shift+F8", r"^Gehele getallen aan; nieuwe reeks\.$"),
    ("F11", r"^Tafels, nu alle tafels\b"),
    ("typ zeven", None),
    ("Return", r"^Tafels: geen lijst van tafels, blijft alle tafels\.$"),
    ("F11", r"^Tafels, nu alle tafels\b"),
    ("typ 7", None),
    ("Return", r"^Tafels: nu de tafel van 7; nieuwe reeks\.$"),
    ("shift+F11", r"^Fouten herhalen aan; nieuwe reeks\.$"),
    ("focus", sommen_van_7(", antwoord$")),
    ("antwoord fout", None),
    ("Return", sommen_van_7(", antwoord$")),
    ("antwoord goed", None),
    ("F2", r"^1 van de 10 goed; fout: som 1, som 3, .* en som 10; behaalde punten 1 op 10\. "),
    ("F3", r"^Oefening 2, behaalde punten 1 op 20"),
    ("F10", (r"^Feitenkaart\b", r"\b0 keer 0: nog niet gemaakt")),
] + [("Down", rf"\b{rij} keer 0: ") for rij in range(1, 8)] + [
    ("Right", rf"\b7 keer {kolom}: (nog niet gemaakt|[0-9]+ keer goed, [0-9]+ keer fout)") for kolom in range(1, 9)
] + [
    ("Escape", som(1, ", antwoord$")),
    ("focus", som(1)),
]

# A mistyped sheet code is refused in the dialog, which stays open.
BLADCODE = [
    ("F9", r"^Titel van de oefening"),
    ("Tab", r"^Extra blad met oplossingen printen"),
    ("Tab", r"\bOK\b"),
    ("Tab", r"\bCancel\b"),
    ("Tab", r"^Aantal bladen\b"),
    ("Tab", r"^Bladcode\b"),
    ("Tab", r"^Titel van de oefening"),
    ("shift+Tab", r"^Bladcode\b"),
    ("typ 2222", None),
    ("Return", r"^De bladcode '2222' bestaat niet: kijk hem na, er is een teken verkeerd\.$"),
    ("Escape", som(1)),
    ("focus", som(1)),
]

# To the private print system's class queue (tests/printsysteem.sh).
PRINTEN = [
    ("F9", r"^Titel van de oefening"),
    ("Tab", r"^Extra blad met oplossingen printen"),
    ("space", r"\bchecked\b|\baangevinkt\b"),
    ("Return", r"^Printer: Maalvink_Klas\b"),
    ("Return", r"^Het werkblad en één oplossingenblad naar de printer 'Maalvink_Klas' gestuurd\.$"),
    ("focus", som(1)),
]


# Leaving a setting by Shift+Tab or by a click into a sum makes a new sheet
# with the focus in som 1: Orca names som 1, where the digits go.
FOCUS = [
    ("F5", r"\bMax\. vermenigvuldigtal, nu 10\b"),
    ("typ 8", None),
    ("shift+Tab", r"^Max\. vermenigvuldigtal is nu 8; nieuwe reeks\. Nu in som 1: "),
    ("focus", som(1)),
    ("F6", r"\bMax\. vermenigvuldiger, nu 10\b"),
    ("typ 9", None),
    ("klik som 4", r"^Max\. vermenigvuldiger is nu 9; nieuwe reeks\. Nu in som 1: "),
    ("focus", som(1)),
    # A click into a setting speaks as its key does.
    ("klik Max. vermenigvuldigtal", r"^Max\. vermenigvuldigtal, nu 8\b"),
    ("Return", som(1)),
    # A click on a sign box: what it did, and where the focus is now.
    ("klik Enkel negatief", r"^Enkel negatief aan; nieuwe reeks\. Nu in som 1: "),
    ("focus", som(1)),
    # About closed by mouse: the focus back in the sum, digits go there.
    ("typ 5", None),
    ("F1", r"^Info\."),
    ("klik OK", r"^Info gesloten\. Terug in som 1: .*, antwoord 5\.$"),
    ("focus", som(1)),
]

# Digits typed a millisecond before F2 are in their field when F2 checks.
VLUG = [
    ("vlug goed, F2", r"^1 van de 10 goed"),
    ("F3", r"^Oefening 2, behaalde punten 1 op 20"),
    ("Tab", som(2)),
    ("vlug goed, Return F2", r"^1 van de 10 goed; fout: som 1, som 3\b"),
]

# After a timed run every key says something; the sheet renewed by the
# print dialog says so.
NA_DE_WEDSTRIJD = [
    ("F7", r"\bTimer in minuten, nu 0\b"),
    ("typ 1", None),
    ("Return", r"^Timer in minuten is nu 1; nieuwe reeks; START met F4\." + NU_IN),
    # At sixty times the pace the minute is over in a second.
    ("F4", (r"^De wedstrijd begint: 1 minuut\.", r"^De tijd is om\. Puntentotaal")),
    ("Tab", r"^De tijd is om\."),
    ("shift+Tab", r"^De tijd is om\."),
    ("Return", r"^De tijd is om\."),
    ("typ 4", r"^De tijd is om\."),
    ("Escape", r"^Terug naar de oefening: een nieuwe reeks\.$"),
    ("F9", r"^Titel van de oefening"),
    ("Escape", r"^Een nieuw blad; som 1: (min )?[0-9,]+ keer (min )?[0-9,]+\.$"),
    ("focus", som(1)),
]


def eerst(patroon, voor):
    """A check of what was said: an utterance matching patroon comes, and
    before it nothing that matches voor."""
    def controle(gezegd):
        for zin in gezegd:
            if re.search(patroon, zin):
                return True
            if re.search(voor, zin):
                raise Mislukt(f"{zin!r} was said before /{patroon}/")
        return False
    controle.omschrijving = f"/{patroon}/ before any /{voor}/"
    return controle


# The sum in the field comes first: the rows of the sheet are one key away;
# after F2 the outcome comes before any help.
SOM_EERST = [
    ("antwoord goed", None),
    ("F2", eerst(r"^1 van de 10 goed", r"muisklik|\bREEKS\b|.{80}")),
    ("F3", eerst(som(1), r"\bsom [2-9]\b|\bsom 10\b")),
    ("shift+F2", r"^som 1: .*, geen antwoord; som 2: .*; som 10: .*, geen antwoord\.$"),
    ("focus", som(1)),
]


class Taak:
    """Runs the steps of one task on the program and keeps what Orca said."""

    def __init__(self, bank, app, naam):
        self.bank, self.app, self.naam = bank, app, naam
        print(f"\n== {naam}", flush=True)

    def focus(self):
        object = self.app.focus()
        return object.name if object else ""

    def rust(self):
        """Lets Orca finish what the step set off before the next key, as a
        pupil waits for what is said; the clock of a timed run keeps it
        talking every second, so after a while the next key comes anyway."""
        try:
            self.bank.orca.wacht_op_rust(tijd=5.0)
        except Mislukt:
            pass

    def gezegd(self, merk):
        """What Orca said since the mark, without the role it says of a field or
        (Orca 43) before a notification."""
        return [re.sub(r"^notification | text\.$", "", z) for z in self.bank.orca.spraak(merk)]

    def stap(self, actie, verwacht):
        orca = self.bank.orca
        merk = orca.merk()
        if actie.startswith("typ "):
            self.app.typ(actie[4:])
        elif actie.startswith("antwoord "):
            goed = product(self.focus())
            self.app.typ(goed if actie.endswith("goed") else goed + "1")
        elif actie.startswith("snel "):
            for toets in actie.split()[1:]:
                self.app.toets(toets)
        elif actie.startswith("vlug goed, "):
            # The right answer's digits and the keys after it, a millisecond apart.
            self.app.vlug(*product(self.focus()), *actie.split(", ")[1].split())
        elif actie.startswith("klik "):
            naam = actie[5:]
            treffer = re.fullmatch(r"som (\d+)", naam)
            self.app.klik(re.compile(som(treffer[1]) + ".*") if treffer else naam)
        elif actie not in ("wacht", "focus"):
            self.app.toets(actie)
        if actie == "focus":
            gezegd = [self.focus()]
            if not re.search(verwacht, gezegd[0]):
                raise Mislukt(f"{self.naam}: the focus is on {gezegd[0]!r}, expected /{verwacht}/")
        elif callable(verwacht):
            try:
                wacht_tot(lambda: verwacht(self.gezegd(merk)), f"{self.naam}: after {actie} Orca says "
                          + verwacht.omschrijving, STAPTIJD)
            except Mislukt as fout:
                raise Mislukt(f"{fout}; it said {self.gezegd(merk)}") from None
            self.rust()
            gezegd = self.gezegd(merk)
        else:
            # A tuple is said in its order, a set in any order.
            patronen = [verwacht] if isinstance(verwacht, str) else list(verwacht or [])
            def in_volgorde():
                gezegd = self.gezegd(merk)
                rest = iter(gezegd)
                return all(any(re.search(patroon, z) for z in (gezegd if isinstance(verwacht, set) else rest))
                           for patroon in patronen)
            try:
                wacht_tot(in_volgorde, f"{self.naam}: after {actie} Orca says {' then '.join(patronen)}", STAPTIJD)
            except Mislukt as fout:
                raise Mislukt(f"{fout}; it said {self.gezegd(merk)}") from None
            self.rust()
            gezegd = self.gezegd(merk)
        print(f"{actie:>14} | " + " / ".join(gezegd), flush=True)
        self.zelfde_veld(gezegd)

    def zelfde_veld(self, gezegd):
        """The last answer field heard is the one the next digit goes into."""
        velden = [m for z in gezegd for m in [re.match(r"som (\d+):", z)] if m]
        focus = re.match(r"som (\d+):", self.focus())
        if velden and focus and velden[-1][1] != focus[1]:
            raise Mislukt(f"{self.naam}: Orca named som {velden[-1][1]} but the focus is in som {focus[1]}")

    def doe(self, stappen):
        for actie, verwacht in stappen:
            self.stap(actie, verwacht)


def taak(naam, stappen, versneld=False, printsysteem=False):
    def controle_van_taak(bank):
        if printsysteem and not os.path.exists(os.environ.get("CUPS_SERVER", "")):
            raise ControleOverslaan("no private print system (cupsd is not installed)")
        app = bank.maalvink(versneld=versneld)
        Taak(bank, app, naam).doe(stappen)
    controle_van_taak.__name__ = naam
    controle(orca=True)(controle_van_taak)


taak("een_blad_maken_nakijken_en_verder", EEN_BLAD)
taak("elke_instelling", INSTELLINGEN)
taak("wedstrijd_van_start_tot_uitslag_en_terug", WEDSTRIJD, versneld=True)
taak("info_en_hulp", INFO)
taak("tafel_van_7_met_fouten_terug_en_feitenkaart", TAFELS)
taak("bladcode_verkeerd_getypt", BLADCODE)
taak("werkblad_met_oplossingen_printen", PRINTEN, printsysteem=True)
taak("focus_na_instelling_klik_en_info", FOCUS)
taak("de_som_eerst_en_het_hele_blad", SOM_EERST)
taak("cijfers_voor_de_functietoets", VLUG)
taak("na_de_wedstrijd_en_na_het_printvenster", NA_DE_WEDSTRIJD, versneld=True)

voer_uit()
