# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca spoke, read from its debug output."""

import re

# What follows the quoted text of a speech line: its voice as a dict, a list
# of dicts (flat review), a named voice, None, an object's repr, or the end of
# the line (say all). A quote inside the text is followed by none of these.
_NA_UITING = r"(?=[ \t]*(?:voice=\S+[ \t]*)?(?:\{|\[\{|\[\]|None\b|<|\r?\n))"
_UITING = re.compile(r"SPEECH OUTPUT: '(.*?)'" + _NA_UITING, re.S)


def uitingen(tekst):
    """Every utterance in a stretch of Orca's debug output, spaces folded."""
    return [" ".join(m.group(1).split()) for m in _UITING.finditer(tekst)]
