#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private print system for the tests: its own cupsd, run as a plain process with its own
# configuration, spool and socket under DIR, so the machine's /etc/cups and its print system
# stay as they are. Queues with the cups-pdf driver: Maalvink_Proef accepts jobs, Maalvink_Weiger
# refuses them, Maalvink_Pauze is paused (holds jobs), Maalvink_Wissel accepts and is there for
# tests to change. Their device is /dev/null rather than the cups-pdf backend, which would write a PDF
# into the home folder of the job's owner on every run.
# Maalvink_Klas is an IPP Everywhere network printer: ippeveprinter on a free port of localhost
# (its process id in DIR/ippeveprinter.pid, its port in DIR/ippeveprinter.port), added with
# "-m everywhere"; Maalvink_Klas/dubbel is an instance of it printing two-sided,
# Maalvink_Klas/klein one printing two copies on A4. Where
# ippeveprinter is not installed (cups-ipp-utils) that queue is left out.
# CUPS keeps every job's document (PreserveJobFiles): DIR/spool/d<job>-001.
# CUPS runs its filters as the user lp, who must reach the spool: DIR is a link to a fresh folder
# under /tmp that everyone may enter, so the checkout may lie below a folder only its owner enters.
#
#   printsysteem.sh start DIR   exits 77 (skipped) where cupsd cannot run here
#   printsysteem.sh stop DIR    stops the cupsd (and ippeveprinter) that start began, by process id
#   printsysteem.sh ipp-stop DIR   switches the network printer off (stops ippeveprinter by its id)
#   printsysteem.sh ipp-start DIR  switches it on again, on the same port
#
# Tests reach it with CUPS_SERVER=DIR/cups.sock.
set -u
cmd=${1:-}; dir=${2:?DIR}
sock=$dir/cups.sock
export CUPS_SERVER=$sock

overslaan() { echo "SKIP: $*"; exit 77; }

case "$cmd" in
  start)
    "$0" stop "$dir" >/dev/null 2>&1
    command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ] || overslaan "cupsd is not installed (scripts/vereisten.sh installs cups)"
    [ "$(id -u)" -eq 0 ] || overslaan "cupsd needs root"
    [ ${#sock} -lt 100 ] || overslaan "socket path too long for a Unix socket: $sock"
    ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -1)
    [ -n "$ppd" ] || overslaan "no cups-pdf PPD found (printer-driver-cups-pdf)"
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    echt=$(mktemp -d /tmp/maalvink-cups.XXXXXX) || exit 1
    ln -s "$echt" "$dir"
    dir=$echt
    mkdir -p "$dir"/{conf/ppd,conf/ssl,spool,tmp,cache,state,log}
    chmod 755 "$dir" "$dir"/* && chmod 1777 "$dir/tmp"
    if id lp >/dev/null 2>&1 && command -v setpriv >/dev/null; then
      setpriv --reuid=lp --regid=lp --clear-groups test -x "$dir/spool" \
        || { "$0" stop "$2"; echo "FAIL: the user lp cannot enter $dir/spool, so CUPS's filters could not read the jobs"; exit 1; }
    fi
    cat > "$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
SystemGroup root
FileDevice Yes
EOF
    cat > "$dir/conf/cupsd.conf" <<EOF
Listen $sock
LogLevel info
Browsing No
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    echo $! > "$dir/pid"
    for _ in $(seq 100); do
      lpstat -r 2>/dev/null | grep -q "is running" && break
      kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
      sleep 0.1
    done
    lpstat -r 2>/dev/null | grep -q "is running" || { cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null; "$0" stop "$dir"; overslaan "cupsd did not start"; }
    lpadmin -p Maalvink_Proef -E -v file:///dev/null -P "$ppd" -o printer-error-policy=abort-job || { "$0" stop "$dir"; exit 1; }
    lpadmin -p Maalvink_Weiger -E -v file:///dev/null -P "$ppd" 2>/dev/null || { "$0" stop "$dir"; exit 1; }
    lpadmin -p Maalvink_Pauze -E -v file:///dev/null -P "$ppd" 2>/dev/null || { "$0" stop "$dir"; exit 1; }
    lpadmin -p Maalvink_Wissel -E -v file:///dev/null -P "$ppd" 2>/dev/null || { "$0" stop "$dir"; exit 1; }
    cupsreject -r "Proef: weigert" Maalvink_Weiger || { "$0" stop "$dir"; exit 1; }
    cupsdisable -r "Proef: gepauzeerd" Maalvink_Pauze || { "$0" stop "$dir"; exit 1; }
    if command -v ippeveprinter >/dev/null || [ -x /usr/sbin/ippeveprinter ]; then
      "$0" ipp-start "$2" || { "$0" stop "$2"; exit 1; }
      lpadmin -p Maalvink_Klas -E -v "ipp://localhost:$(cat "$dir/ippeveprinter.port")/ipp/print" -m everywhere \
        || { "$0" stop "$2"; exit 1; }
      # The instance lives in the print system's own folder, not in the lpoptions of
      # whoever runs the tests; the tests read it there (HOME in tests/CMakeLists.txt).
      HOME="$2" lpoptions -p Maalvink_Klas/dubbel -o sides=two-sided-long-edge >/dev/null || { "$0" stop "$2"; exit 1; }
      HOME="$2" lpoptions -p Maalvink_Klas/klein -o media=A4 -o copies=2 >/dev/null || { "$0" stop "$2"; exit 1; }
    fi
    lpstat -a
    ;;
  ipp-start)
    dir=$(readlink -f "$dir")
    poort=$(cat "$dir/ippeveprinter.port" 2>/dev/null) \
      || poort=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])') \
      || exit 1
    echo "$poort" > "$dir/ippeveprinter.port"
    mkdir -p "$dir/ipp"
    # ippeveprinter gives up without a D-Bus system bus for its DNS-SD client; a private bus
    # keeps it off the machine's (and the network's) service discovery.
    if [ ! -f "$dir/dbus.pid" ]; then
      dbus-daemon --session --address="unix:path=$dir/dbus.sock" --fork --print-pid > "$dir/dbus.pid" || exit 1
    fi
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/dbus.sock" /usr/sbin/ippeveprinter -p "$poort" -n localhost -r off -f application/pdf,image/pwg-raster -F application/pdf \
      -2 -d "$dir/ipp" -k "Maalvink Klas" >"$dir/log/ippeveprinter.out" 2>&1 &
    echo $! > "$dir/ippeveprinter.pid"
    for _ in $(seq 100); do
      ipptool -q "ipp://localhost:$poort/ipp/print" get-printer-attributes.test 2>/dev/null && exit 0
      kill -0 "$(cat "$dir/ippeveprinter.pid")" 2>/dev/null || break
      sleep 0.1
    done
    cat "$dir/log/ippeveprinter.out"; echo "ippeveprinter did not start"; exit 1
    ;;
  ipp-stop)
    dir=$(readlink -f "$dir")
    [ -f "$dir/ippeveprinter.pid" ] || exit 0
    pid=$(cat "$dir/ippeveprinter.pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/ippeveprinter.pid"
    ;;
  stop)
    "$0" ipp-stop "$dir"
    [ -f "$dir/dbus.pid" ] && kill "$(cat "$dir/dbus.pid")" 2>/dev/null && rm -f "$dir/dbus.pid"
    if [ -f "$dir/pid" ]; then
      pid=$(cat "$dir/pid")
      kill "$pid" 2>/dev/null
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      rm -f "$dir/pid"
    fi
    # The folder under /tmp goes with its link; a plain folder of an older run stays for start.
    if [ -L "$dir" ]; then
      echt=$(readlink -f "$dir")
      case "$echt" in /tmp/maalvink-cups.*) rm -rf "$echt";; esac
      rm -f "$dir"
    fi
    ;;
  *) sed -n '2,20p' "$0"; exit 2;;
esac
