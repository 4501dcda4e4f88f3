# SPDX-License-Identifier: GPL-3.0-or-later
"""Helpers for screen reader checks of a real program on the AT-SPI bus.

A check script defines its checks with @controle and ends with draai();
tests/onder-atspi.sh runs it on a virtual X server in a D-Bus session of its
own. Each check gets a Bank: the accessibility bus and, where the script asks
for it, the real screen reader Orca. A check starts the program it needs,
finds controls by name and role, presses keys and actions, and waits for
states or for what Orca speaks:

    @controle
    def info_opent(bank):
        app = bank.maalvink()
        app.druk("Info over het programma")
        app.wacht_tot(lambda: app.toont(app.zoek("Info", "panel")), "the About panel shows")

    @controle(orca=True)
    def tab_wordt_gesproken(bank):
        app = bank.maalvink()
        merk = bank.orca.merk()
        app.toets("Tab")
        bank.orca.wacht_op_spraak(antwoordveld(2).pattern, merk)

A check fails with an AssertionError (assert, or Mislukt); a missing bus or
Orca skips the whole script with exit code 77, an installed Orca that does not
start fails the checks that need it.
"""

import argparse
import codecs
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import tty

import pyatspi
from gi.repository import GLib

from orcalog import uitingen

# Waits end at these deadlines only when something is wrong; a passing check
# never waits for them.
WACHTTIJD = 20.0
ORCA_OPSTART = 40.0

OVERSLAAN = 77

_controles = []


class Mislukt(AssertionError):
    pass


class Overslaan(Exception):
    pass


class ControleOverslaan(Exception):
    """Skips one check whose component is not installed; the others run."""


def controle(functie=None, *, orca=False):
    """Registers a check; with orca=True it runs with Orca listening."""
    def registreer(f):
        f.met_orca = orca
        _controles.append(f)
        return f
    return registreer(functie) if functie else registreer


def wacht_tot(voorwaarde, omschrijving, tijd=WACHTTIJD):
    """Polls until voorwaarde() is true; fails with the description if it never is."""
    einde = time.monotonic() + tijd
    while True:
        verwerk_gebeurtenissen()
        try:
            waarde = voorwaarde()
        except Exception:  # the bus may answer for an object that is just going away
            waarde = None
        if waarde:
            return waarde
        if time.monotonic() > einde:
            raise Mislukt("never happened: " + omschrijving)
        time.sleep(0.1)


def verwerk_gebeurtenissen():
    """Hands the AT-SPI events that have come in to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


class Aankondigingen:
    """The texts announced (object:announcement) on the bus, as they arrive.
    Listen before the program starts: it learns of listeners as it starts."""

    SOORT = "object:announcement"

    def __init__(self):
        self.teksten = []
        pyatspi.Registry.registerEventListener(self._ontvang, self.SOORT)

    def _ontvang(self, gebeurtenis):
        self.teksten.append(str(gebeurtenis.any_data))

    def sluit(self):
        pyatspi.Registry.deregisterEventListener(self._ontvang, self.SOORT)


class Focusmeldingen:
    """The objects the program reported as focused on the bus, in order."""

    SOORT = "object:state-changed:focused"

    def __init__(self):
        self.namen = []
        pyatspi.Registry.registerEventListener(self._ontvang, self.SOORT)

    def _ontvang(self, gebeurtenis):
        if gebeurtenis.detail1:
            try:
                self.namen.append(gebeurtenis.source.name)
            except Exception:  # an object already gone
                self.namen.append(None)

    def sluit(self):
        pyatspi.Registry.deregisterEventListener(self._ontvang, self.SOORT)


def stop_proces(proces):
    """Asks a process to end, and ends it when it does not."""
    if proces.poll() is None:
        proces.terminate()
        try:
            proces.wait(10)
        except subprocess.TimeoutExpired:
            proces.kill()
            proces.wait()


def antwoordveld(som):
    """The name of an answer field: its number and its sum, which differ per sheet."""
    return re.compile(rf"som {som}: (min )?[0-9]+(,[0-9]+)? keer (min )?[0-9]+(,[0-9]+)?, antwoord")


def toets(naam):
    """Presses a key (xdotool's names: Tab, shift+Tab, Return, space) in the focused window."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", naam], check=True)


def rol(object):
    """The role by its AT-SPI constant, "push button" for ROLE_PUSH_BUTTON: the
    display names differ between versions (at-spi2-core 2.56 in Debian 13 says "button")."""
    return str(pyatspi.Role(int(object.getRole()))).removeprefix("ROLE_").lower().replace("_", " ")


def afstammelingen(object):
    """Every object below the given one, depth first."""
    for kind in object:
        if kind is None:
            continue
        yield kind
        yield from afstammelingen(kind)


def heeft(object, toestand):
    return object.getState().contains(toestand)


def acties(object):
    try:
        actie = object.queryAction()
    except NotImplementedError:
        return []
    return [actie.getName(i) for i in range(actie.nActions)]


class Programma:
    """A program started on the bus, found there by its process id."""

    def __init__(self, pad, argumenten, omgeving):
        self.pad = pad
        self.proces = subprocess.Popen([pad, *argumenten], env=omgeving)
        self.toegang = wacht_tot(self._op_de_bus, f"{os.path.basename(pad)} appears on the accessibility bus")

    def _op_de_bus(self):
        if self.proces.poll() is not None:
            raise Mislukt(f"{self.pad} ended with code {self.proces.returncode} before it reached the bus")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.proces.pid and app.childCount > 0:
                return app
        return None

    def venster(self, rolnaam=None):
        """The first top-level window of the program (with this role)."""
        return wacht_tot(lambda: next((v for v in self.toegang
                                       if v is not None and rolnaam in (None, rol(v))), None),
                         f"a top-level {rolnaam or 'window'} of {os.path.basename(self.pad)}")

    def zoek(self, naam, rolnaam=None, binnen=None):
        """The first object with this accessible name (a text, or a compiled
        pattern the whole name must match) and role, waiting until it is there."""
        def past(object):
            if isinstance(naam, re.Pattern):
                return naam.fullmatch(object.name or "") is not None
            return object.name == naam
        def gevonden():
            for object in afstammelingen(binnen or self.toegang):
                if past(object) and (rolnaam is None or rol(object) == rolnaam):
                    return object
            return None
        omschrijving = naam.pattern if isinstance(naam, re.Pattern) else naam
        return wacht_tot(gevonden, f"an object named {omschrijving!r}" + (f" with role {rolnaam}" if rolnaam else ""))

    def qt_versie(self):
        """The Qt the program runs on, as it tells the bus: (6, 8) for 6.8.2."""
        return tuple(int(deel) for deel in self.toegang.get_toolkit_version().split(".")[:2])

    def toont(self, object):
        return heeft(object, pyatspi.STATE_SHOWING)

    def heeft_focus(self, object):
        return heeft(object, pyatspi.STATE_FOCUSED)

    def wacht_op_focus(self, naam):
        object = self.zoek(naam)
        wacht_tot(lambda: self.heeft_focus(object), f"{naam!r} has the focus")
        return object

    def druk(self, naam, actie="Press"):
        """Invokes an action of the object named so, as a screen reader does."""
        object = self.zoek(naam)
        namen = acties(object)
        if actie not in namen:
            raise Mislukt(f"{naam!r} offers no action {actie!r}, only {namen}")
        object.queryAction().doAction(namen.index(actie))
        return object

    def toets(self, naam):
        toets(naam)

    def klik(self, naam, rolnaam=None):
        """A left click in the middle of the object named so, with the real mouse."""
        object = self.zoek(naam, rolnaam)
        vak = object.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(vak.x + vak.width // 2), str(vak.y + vak.height // 2),
                        "click", "1"], check=True)
        return object

    def vlug(self, *toetsen):
        """Keys one right after the other, as fast as a practised hand types."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "1", *toetsen], check=True)

    def typ(self, tekst):
        """Types the text key by key, as a pupil does."""
        subprocess.run(["xdotool", "type", "--delay", "60", tekst], check=True)

    def focus(self):
        """The object that has the focus now, or None."""
        for object in afstammelingen(self.toegang):
            if heeft(object, pyatspi.STATE_FOCUSED):
                return object
        return None

    def wacht_op_einde(self, tijd=WACHTTIJD):
        try:
            return self.proces.wait(tijd)
        except subprocess.TimeoutExpired:
            raise Mislukt(f"{os.path.basename(self.pad)} did not end")

    def stop(self):
        stop_proces(self.proces)


class Orca:
    """The real screen reader; what it speaks is read from its debug output."""

    def __init__(self, werkmap, omgeving):
        if not shutil.which("orca"):
            raise Overslaan("orca is not installed (apt-get install --no-install-recommends orca)")
        # Orca writes its debug file fully buffered, so a speech line could
        # wait for kilobytes of later output; a terminal as the file makes
        # Python buffer it by line.
        self._meester, self._slaaf = pty.openpty()
        tty.setraw(self._slaaf)
        self._tekst = ""
        self._slot = threading.Lock()
        self.logboek = os.path.join(werkmap, "orca.debug")
        self._lezer = threading.Thread(target=self._lees, daemon=True)
        self._lezer.start()
        # Orca refuses to start while any other Orca of this user runs on the
        # machine, and --replace would kill them all, other sessions' included.
        # In a process namespace of its own it sees only itself; it dies with
        # the unshare that holds it.
        eigen_ruimte = ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc"]
        if os.getuid() != 0:
            eigen_ruimte.insert(1, "--map-root-user")
        if subprocess.run([*eigen_ruimte, "true"], stderr=subprocess.DEVNULL).returncode != 0:
            eigen_ruimte = []   # no namespaces here: Orca starts where no other Orca runs
        self.proces = subprocess.Popen(
            [*eigen_ruimte, "orca", "-u", os.path.join(werkmap, "orca-instellingen"),
             "--debug-file=" + os.ttyname(self._slaaf)],
            env=omgeving, stdout=subprocess.DEVNULL, stderr=open(os.path.join(werkmap, "orca.stderr"), "w"))
        self.in_eigen_ruimte = bool(eigen_ruimte)
        try:
            wacht_tot(lambda: self.proces.poll() is None and self.spraak(0), "Orca speaks its start", ORCA_OPSTART)
        except Mislukt as fout:
            self.stop()
            with open(os.path.join(werkmap, "orca.stderr"), errors="replace") as uitvoer:
                fouten = uitvoer.read().strip()[-2000:]
            raise Mislukt(f"Orca is installed but did not start on the accessibility bus: {fout}"
                          + (f"; it wrote: {fouten}" if fouten else "")) from None

    def _lees(self):
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        with open(self.logboek, "w") as kopie:
            while True:
                try:
                    blok = os.read(self._meester, 65536)
                except OSError:
                    return
                if not blok:
                    return
                stuk = decoder.decode(blok)
                kopie.write(stuk)
                with self._slot:
                    self._tekst += stuk

    def merk(self):
        """A place in what Orca has spoken; later waits look only after it."""
        with self._slot:
            return len(self._tekst)

    def spraak(self, sinds):
        """Every utterance since the mark, spaces folded."""
        with self._slot:
            tekst = self._tekst[sinds:]
        return uitingen(tekst)

    def wacht_op_spraak(self, patroon, sinds, aantal=1):
        """Waits until aantal utterances since the mark match the pattern; returns them."""
        def gesproken():
            treffers = [z for z in self.spraak(sinds) if re.search(patroon, z)]
            return treffers if len(treffers) >= aantal else None
        try:
            return wacht_tot(gesproken, f"Orca says /{patroon}/" + (f" {aantal} times" if aantal > 1 else ""))
        except Mislukt as fout:
            raise Mislukt(f"{fout}; Orca said: {self.spraak(sinds)}") from None

    def wacht_op_rust(self, stil=0.8, tijd=WACHTTIJD):
        """Waits until Orca has worked through the events it has queued, as a
        pupil waits for what was said before pressing the next key: its debug
        output stays quiet for a while."""
        vorige = [self.merk(), time.monotonic()]
        def rustig():
            nu = self.merk()
            if nu != vorige[0]:
                vorige[:] = [nu, time.monotonic()]
                return False
            return time.monotonic() - vorige[1] >= stil
        wacht_tot(rustig, "Orca has worked through its events", tijd)

    def stop(self):
        # unshare ignores SIGTERM while it waits; its end takes Orca and the
        # rest of the namespace with it.
        if self.in_eigen_ruimte:
            self.proces.kill()
            self.proces.wait()
        else:
            stop_proces(self.proces)
        os.close(self._slaaf)
        os.close(self._meester)


class Bank:
    """The accessibility bus of this D-Bus session, the programs under test and Orca."""

    def __init__(self, paden, werkmap):
        self.paden = paden
        self.werkmap = werkmap
        self.omgeving = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                             HOME=werkmap, XDG_RUNTIME_DIR=werkmap, XDG_CONFIG_HOME=os.path.join(werkmap, "config"))
        os.environ.update(HOME=werkmap, XDG_RUNTIME_DIR=werkmap)
        self.programmas = []
        self.oren = []
        self.orca = None
        self.orca_fout = None
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=self.omgeving, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wacht_tot(self._bus_antwoordt, "the accessibility bus answers", 10)
        except Mislukt:
            self.sluit()
            raise Mislukt("at-spi2-core is installed but its accessibility bus did not start")

    def _bus_antwoordt(self):
        if self.bus.poll() is not None:
            return False
        pyatspi.Registry.getDesktop(0).childCount
        return True

    def start_orca(self):
        """Orca, started once; a start that failed fails every later check at once."""
        if self.orca_fout:
            raise Mislukt(self.orca_fout)
        if not self.orca:
            try:
                self.orca = Orca(self.werkmap, self.omgeving)
            except Mislukt as fout:
                self.orca_fout = str(fout)
                raise
        return self.orca

    def start(self, pad, *argumenten, omgeving=None):
        programma = Programma(pad, argumenten, omgeving or self.omgeving)
        self.programmas.append(programma)
        return programma

    def start_met_focus(self, pad, argumenten, focus, omgeving=None):
        """Starts a program and waits until the named control has the focus and,
        with Orca listening, until Orca has spoken it: keys pressed before that
        race Orca's handling of the new window."""
        if self.orca:
            # Orca first works through the window of the check before, which
            # is just gone: amid that, it may miss the new window's focus.
            try:
                self.orca.wacht_op_rust()
            except Mislukt:
                pass
        merk = self.orca.merk() if self.orca else None
        app = self.start(pad, *argumenten, omgeving=omgeving)
        app.venster()
        app.wacht_op_focus(focus)
        if self.orca:
            patroon = focus.pattern if isinstance(focus, re.Pattern) else r"\b" + re.escape(focus) + r"\b"
            self.orca.wacht_op_spraak(patroon, merk)
            self.orca.wacht_op_rust()
        return app

    def maalvink(self, versneld=False):
        """The real program, its window shown and its first answer field focused;
        versneld runs its clock sixty times as fast (faketime), so a minute of
        a timed run takes a second."""
        if not versneld:
            return self.start_met_focus(self.paden.maalvink, [], antwoordveld(1))
        # libfaketime itself, not the faketime command, which would run the
        # program as a child with another process id.
        bibliotheek = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
        if not os.path.exists(bibliotheek):
            raise Overslaan("libfaketime is not installed (apt-get install faketime)")
        # The clock runs fast, the timers at their real pace: each tick of the
        # one-second timer moves the run on by a minute.
        omgeving = dict(self.omgeving, LD_PRELOAD=bibliotheek, FAKETIME="+0 x60", DONT_FAKE_MONOTONIC="1")
        # A sanitizer build wants its runtime first; libfaketime before it is harmless.
        asan = omgeving.get("ASAN_OPTIONS")
        omgeving["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "verify_asan_link_order=0"
        return self.start_met_focus(self.paden.maalvink, [], antwoordveld(1), omgeving)

    def melding_proef(self, tekst):
        """The window whose button "Zeg" has a Melding say the text."""
        return self.start_met_focus(self.paden.melding_proef, [tekst], "Zeg")

    def aankondigingen(self):
        oor = Aankondigingen()
        self.oren.append(oor)
        return oor

    def focusmeldingen(self):
        oor = Focusmeldingen()
        self.oren.append(oor)
        return oor

    def ruim_op(self):
        for programma in self.programmas:
            programma.stop()
        self.programmas.clear()
        for oor in self.oren:
            oor.sluit()
        self.oren.clear()

    def sluit(self):
        self.ruim_op()
        if self.orca:
            self.orca.stop()
        if self.bus.poll() is None:
            self.bus.terminate()
            self.bus.wait()


def draai():
    """Runs every registered check; exit code 0, 1 (a check failed) or 77 (skipped)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--maalvink")
    parser.add_argument("--melding-proef")
    parser.add_argument("--alleen", help="run only the checks whose name contains this")
    paden = parser.parse_args()
    werkmap = tempfile.mkdtemp(prefix="schermlezer-")
    mislukt = []
    try:
        bank = Bank(paden, werkmap)
        try:
            for functie in _controles:
                if paden.alleen and paden.alleen not in functie.__name__:
                    continue
                try:
                    if functie.met_orca:
                        bank.start_orca()
                    functie(bank)
                    print(f"PASS   {functie.__name__}", flush=True)
                except ControleOverslaan as reden:
                    print(f"SKIP   {functie.__name__}: {reden}", flush=True)
                except AssertionError as fout:
                    mislukt.append(functie.__name__)
                    print(f"FAIL!  {functie.__name__}: {fout}", flush=True)
                    traceback.print_exc()
                finally:
                    bank.ruim_op()
        finally:
            bank.sluit()
    except Overslaan as reden:
        print(f"SKIP: {reden}", flush=True)
        return OVERSLAAN
    except Mislukt as fout:
        print(f"FAIL!  {fout}", flush=True)
        return 1
    finally:
        if os.environ.get("SCHERMLEZER_BEWAAR"):
            print(f"kept {werkmap}: orca.debug holds what Orca did", flush=True)
        else:
            shutil.rmtree(werkmap, ignore_errors=True)
    print(f"{len(mislukt)} failed" + (f": {', '.join(mislukt)}" if mislukt else ""), flush=True)
    return 1 if mislukt else 0


def voer_uit():
    sys.exit(draai())
