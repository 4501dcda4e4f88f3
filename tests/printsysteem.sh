#!/usr/bin/env bash
# A private print system for the tests: its own cupsd, run as a plain process with its own
# configuration, spool and socket under DIR, so the machine's /etc/cups and its print system
# stay as they are. Queues with the cups-pdf driver: Maalvink_Proef accepts jobs, Maalvink_Weiger
# refuses them, Maalvink_Pauze is paused (holds jobs), Maalvink_Wissel accepts and is there for
# tests to change. Their device is /dev/null rather than the cups-pdf backend, which would write a PDF
# into the home folder of the job's owner on every run.
# CUPS keeps every job's document (PreserveJobFiles): DIR/spool/d<job>-001.
#
#   printsysteem.sh start DIR   exits 77 (skipped) where cupsd cannot run here
#   printsysteem.sh stop DIR    stops the cupsd that start began, by its process id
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
    mkdir -p "$dir"/{conf/ppd,conf/ssl,spool,tmp,cache,state,log}
    chmod 755 "$dir" "$dir"/* && chmod 1777 "$dir/tmp"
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
    lpstat -a
    ;;
  stop)
    [ -f "$dir/pid" ] || exit 0
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/pid"
    ;;
  *) sed -n '2,11p' "$0"; exit 2;;
esac
