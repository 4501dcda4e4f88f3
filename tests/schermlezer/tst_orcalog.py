# SPDX-License-Identifier: GPL-3.0-or-later
"""The speech capture reads every kind of line Orca 43 and Orca 48 write."""

import sys
import unittest

from orcalog import uitingen

TIJD = "01:02:03.456789 - "


class Uitingen(unittest.TestCase):
    GEVALLEN = [
        # Orca 43, the default voice: the voice dict right after the quote.
        ("SPEECH OUTPUT: 'som 1: 7 keer 8, antwoord'{'family': {'name': 'nl'}}\n",
         ["som 1: 7 keer 8, antwoord"]),
        # A named voice before the dict.
        ("SPEECH OUTPUT: 'CONTROLEER' voice=uppercase{'average-pitch': 7}\n", ["CONTROLEER"]),
        # Flat review hands a list of voices.
        ("SPEECH OUTPUT: 'Nr. Vermenigvuldigtal'[{'family': {'name': 'nl'}}]\n", ["Nr. Vermenigvuldigtal"]),
        ("SPEECH OUTPUT: 'leeg'[]\n", ["leeg"]),
        # Orca 48: a space before the voice; a key echo; a character.
        ("SPEECH OUTPUT: 'Tafels, nu alle tafels' {'established': False}\n", ["Tafels, nu alle tafels"]),
        ("SPEECH OUTPUT: 'F2' None\n", ["F2"]),
        ("SPEECH OUTPUT: '7' <orca.acss.ACSS object at 0x7f>\n", ["7"]),
        # Say all: nothing after the quote.
        ("SPEECH OUTPUT: 'som 2: 3 keer 4'\n", ["som 2: 3 keer 4"]),
        # A quote inside the text, and a text over two lines as Orca folds it.
        ("SPEECH OUTPUT: 'De bladcode '2222' bestaat niet'{'rate': 50}\n", ["De bladcode '2222' bestaat niet"]),
        ("SPEECH OUTPUT: 'Info.\n                  Maalvink'{'rate': 50}\n", ["Info. Maalvink"]),
        # Lines in a row, with other debug output between them.
        ("EVENT: focus\nSPEECH OUTPUT: 'een'{'a': 1}\nOBJECT: x\nSPEECH OUTPUT: 'twee'[{'a': 1}]\n"
         "SPEECH OUTPUT: 'drie'\n", ["een", "twee", "drie"]),
        # A line not yet written whole is not read yet.
        ("SPEECH OUTPUT: 'som 3: 5 ke", []),
    ]

    def test_elke_soort_regel(self):
        for regel, verwacht in self.GEVALLEN:
            with self.subTest(regel=regel):
                self.assertEqual(uitingen(TIJD + regel), verwacht)


if __name__ == "__main__":
    sys.exit(unittest.main())
