#!/usr/bin/env bash
# The shared game services on this machine: a PostgreSQL of their own (made with initdb on first
# use, run with pg_ctl on a loopback port) and quadview-services in front of it.
#
#   scripts/services.sh run   [options]   both in the foreground until Ctrl-C
#   scripts/services.sh start [options]   both in the background; prints the server's URL
#   scripts/services.sh stop  [--dir DIR] stops what start started
#
#   --dir DIR        state: the database folder, logs, the URL (default ~/.local/share/quadview/services,
#                    /var/lib/quadview-services as root)
#   --port N|auto    the server's port (default 8790); auto: a free one of QV_PORT_RANGE (55000-55199)
#   --db-port N|auto PostgreSQL's port on 127.0.0.1 (default 8791)
#   --server PATH    the quadview-services to run (default: build/release's, built when missing)
#   --temporary      the database in a fresh folder, deleted by stop (for tests)
#   -- ARGS...       passed on to quadview-services (e.g. -- --host 0.0.0.0 --tls-cert c.pem --tls-key k.pem)
#
# PostgreSQL refuses to run as root: as root both run as the system user "postgres" (the one
# Debian's package makes), or "quadview-services", made when neither exists. The database takes
# connections only on a socket in a folder of that user's (mode 0700), and TCP only with a
# password, of which it has none: nobody else on the machine reaches it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

command=${1:-}
[ $# -gt 0 ] && shift
dir=""
port=8790
db_port=8791
server=""
temporary=0
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --dir) dir=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --db-port) db_port=$2; shift 2 ;;
    --server) server=$2; shift 2 ;;
    --temporary) temporary=1; shift ;;
    --) shift; extra=("$@"); break ;;
    *) echo "services.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ -z "$dir" ]; then
  if [ "$(id -u)" -eq 0 ]; then dir=/var/lib/quadview-services; else dir=${XDG_DATA_HOME:-$HOME/.local/share}/quadview/services; fi
fi

as_owner=()
exec_as_owner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  if id postgres >/dev/null 2>&1; then
    owner=postgres
  else
    id quadview-services >/dev/null 2>&1 ||
      useradd --system --no-create-home --shell /usr/sbin/nologin quadview-services
    owner=quadview-services
  fi
  as_owner=(runuser -u "$owner" --)
  # setpriv execs the program itself, so the recorded pid is the server's.
  exec_as_owner=(setpriv --reuid "$owner" --regid "$(id -gn "$owner")" --init-groups)
fi

# A free loopback port of QV_PORT_RANGE, other than the ones given.
free_port() {
  local range=${QV_PORT_RANGE:-55000-55199}
  python3 - "${range%-*}" "${range#*-}" "$@" <<'EOF'
import random, socket, sys
low, high = int(sys.argv[1]), int(sys.argv[2])
taken = {int(p) for p in sys.argv[3:] if p.isdigit()}
ports = [p for p in range(low, high + 1) if p not in taken]
random.shuffle(ports)
for p in ports:
    with socket.socket() as s:
        try:
            s.bind(("127.0.0.1", p))
        except OSError:
            continue
        print(p)
        sys.exit(0)
sys.exit("no free port in %d-%d" % (low, high))
EOF
}

stop() {
  [ -d "$dir" ] || return 0
  if [ -f "$dir/server.pid" ]; then
    local pid
    pid=$(cat "$dir/server.pid")
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$dir/server.pid"
  fi
  if [ -f "$dir/data-folder" ]; then
    local data
    data=$(cat "$dir/data-folder")
    if [ -f "$data/postmaster.pid" ]; then
      "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -m fast -w stop >/dev/null
    fi
    if [ -f "$dir/temporary" ]; then
      rm -rf "$data"
      rm -f "$dir/temporary"
    fi
  fi
  # Each start makes its socket's folder afresh.
  if [ -f "$dir/socket-folder" ]; then
    rm -rf "$(cat "$dir/socket-folder")"
    rm -f "$dir/socket-folder"
  fi
  rm -f "$dir/url"
}

start() {
  bash "$root/scripts/deps.sh" services
  bindir=$(pg_config --bindir)
  mkdir -p "$dir"
  stop
  [ "$port" = auto ] && port=$(free_port "$db_port")
  [ "$db_port" = auto ] && db_port=$(free_port "$port")
  if [ -z "$server" ]; then
    server=$root/build/release/server/quadview-services
    if [ ! -x "$server" ]; then
      (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target quadview-services)
    fi
  fi

  local data socket
  if [ "$temporary" -eq 1 ]; then
    data=$(mktemp -d /tmp/quadview-db.XXXXXX)
    touch "$dir/temporary"
  else
    data=$dir/data
    mkdir -p "$data"
  fi
  # The socket's folder is short: a socket's path has at most 107 bytes.
  socket=$(mktemp -d /tmp/quadview-socket.XXXXXX)
  chmod 700 "$data" "$socket"
  if [ "$(id -u)" -eq 0 ]; then chown "$owner" "$data" "$socket"; fi
  echo "$data" >"$dir/data-folder"
  echo "$socket" >"$dir/socket-folder"
  if ! "${as_owner[@]}" test -w "$data"; then
    echo "services.sh: $owner cannot write $data: give --dir a folder that $owner can reach" >&2
    exit 1
  fi

  if [ ! -f "$data/PG_VERSION" ]; then
    "${as_owner[@]}" "$bindir/initdb" -D "$data" -U quadview --auth-local=trust --auth-host=scram-sha-256 \
      -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
  fi
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -l "$data/postgres.log" -w -t 60 \
    -o "-p $db_port -k $socket -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null ||
    { tail -20 "$data/postgres.log" >&2; exit 1; }
  local conninfo="host=$socket port=$db_port user=quadview dbname=quadview"
  if ! "${as_owner[@]}" "$bindir/psql" -h "$socket" -p "$db_port" -U quadview -d postgres -tAc \
      "SELECT 1 FROM pg_database WHERE datname = 'quadview'" | grep -q 1; then
    "${as_owner[@]}" "$bindir/createdb" -h "$socket" -p "$db_port" -U quadview quadview
  fi
  echo "$conninfo" >"$dir/conninfo"

  rm -f "$dir/server.log"
  # The server runs as the database's owner too, never as root; from a copy when that user cannot
  # reach the build (a checkout under /root, say).
  if ! "${as_owner[@]}" test -x "$server"; then
    install -m 755 -o "$owner" "$server" "$socket/quadview-services"
    server=$socket/quadview-services
  fi
  "${exec_as_owner[@]}" "$server" --database "$conninfo" --port "$port" "${extra[@]}" >"$dir/server.log" 2>&1 &
  echo $! >"$dir/server.pid"
  for _ in $(seq 300); do
    if grep -q "listening on" "$dir/server.log"; then
      sed -n 's/.*listening on \([^ ]*\).*/\1/p' "$dir/server.log" >"$dir/url"
      echo "Game services at $(cat "$dir/url") (state in $dir)"
      return 0
    fi
    kill -0 "$(cat "$dir/server.pid")" 2>/dev/null || break
    sleep 0.1
  done
  cat "$dir/server.log" >&2
  echo "services.sh: quadview-services did not start" >&2
  exit 1
}

bindir=$(pg_config --bindir 2>/dev/null || echo /usr/lib/postgresql/15/bin)
case "$command" in
  start) start ;;
  stop)
    stop
    # A sanitizer build's report of the server's run (a leak at exit, say) fails the stop.
    if [ -f "$dir/server.log" ] && grep -q "Sanitizer" "$dir/server.log"; then
      cat "$dir/server.log" >&2
      exit 1
    fi
    ;;
  run)
    start
    echo "Ctrl-C stops them."
    tail -n +1 -f "$dir/server.log" &
    follower=$!
    trap 'kill "$follower"; stop; exit 0' INT TERM
    # The server is a child of setpriv's exec (as root) or of this shell: wait for it by polling.
    while kill -0 "$(cat "$dir/server.pid")" 2>/dev/null; do sleep 1; done
    kill "$follower"
    stop
    ;;
  *) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac
