# SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
# SPDX-License-Identifier: GPL-3.0-or-later

# The demo bank for the scripts that open the client against it (scripts/demo, scripts/screenshots). Source
# it after setting $build (the build folder) and $demo (the folder for the bank's data, ports and logs).

bank_pid=""

demo_bank_launch() {
  "$build/server/calvento-demo-server" --data "$demo/bank" --ports-file "$demo/ports" --log "$@" \
    >"$demo/bank.out" 2>"$demo/bank.log" &
  bank_pid=$!
  for _ in $(seq 1 600); do
    [ -s "$demo/ports" ] && return 0
    kill -0 "$bank_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Starts the bank (further arguments go to it) and waits until it listens. The client's defaults point at the
# usual ports; when they are taken, any free ones will do.
demo_bank_start() {
  mkdir -p "$demo"
  rm -f "$demo/ports"
  if ! demo_bank_launch "$@"; then
    echo "$(basename "$0"): the usual ports are busy, picking free ones" >&2
    demo_bank_launch --public-port 0 --quote-port 0 --quote-tls-port 0 --secure-port 0 "$@" || {
      cat "$demo/bank.log" >&2
      return 1
    }
  fi
}

demo_bank_stop() {
  if [ -n "$bank_pid" ] && kill "$bank_pid" 2>/dev/null; then wait "$bank_pid" 2>/dev/null || true; fi
}

demo_bank_value() { sed -n "s/^$1=//p" "$demo/ports"; }

# Points the client profile under $XDG_CONFIG_HOME at the running bank and trusts its CA; the rest of a profile
# made earlier stays.
demo_profile() {
  local conf="$XDG_CONFIG_HOME/Calvento/Calvento.conf"
  mkdir -p "$(dirname "$conf")"
  if [ -f "$conf" ]; then
    awk 'BEGIN{skip=0} /^\[/{skip=($0=="[Servers]")} !skip' "$conf" >"$conf.tmp" && mv "$conf.tmp" "$conf"
  fi
  cat >>"$conf" <<CONF
[Servers]
publicWebHost=$(demo_bank_value public)
quoteHost=$(demo_bank_value quote)
quoteHostTls=$(demo_bank_value quote-tls)
secureHost=$(demo_bank_value secure)
caCertificates=$(demo_bank_value ca)
CONF
}
