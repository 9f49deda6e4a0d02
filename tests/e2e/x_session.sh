# Sourced by the end-to-end test and the window benchmark: an X server, the accessibility bus,
# the program started in a directory of its own, and the status panels read over that bus.
# The caller sets `set -euo pipefail`, runs inside dbus-run-session (own_session) and defines
# fail() (begin_e2e defines one that leaves a screenshot).

# Runs the calling script again inside a session bus of its own, for the accessibility bus to
# hang from; it goes when the script does. Call it with the script's arguments.
own_session() {
  if [ -z "${LEXIGRID_E2E_SESSION:-}" ]; then
    LEXIGRID_E2E_SESSION=1 exec dbus-run-session -- "$0" "$@"
  fi
}

# The opening of an end-to-end script: the tools it names are there, out (the second argument)
# is made for its screenshots, the session stops when the script exits, and fail() says what
# failed and leaves a screenshot of the window as out/NAME-failed.png.
begin_e2e() {
  local tool
  e2e_name="$1"
  out="$2"
  shift 2
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      { echo "e2e: $tool is missing (scripts/setup installs it)"; exit 1; }
  done
  mkdir -p "$out"
  trap stop_session EXIT
  fail() {
    echo "e2e: FAIL: $*"
    [ -n "${window:-}" ] && import -window "$window" "$out/$e2e_name-failed.png" 2>/dev/null &&
      echo "e2e: screenshot: $(realpath "$out/$e2e_name-failed.png")"
    exit 1
  }
}

# Waits, up to about 30 seconds, for a command to succeed.
wait_for() {
  local what="$1"
  shift
  for _ in $(seq 150); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.2
  done
  fail "gave up waiting for $what"
}

# Starts Xvfb on a free display and the accessibility bus; sets work, xvfb_pid, DISPLAY, a11y.
start_session() {
  work="$(mktemp -d /tmp/lexigrid-x.XXXXXX)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for "the X server" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
  # Asking the session bus for the accessibility bus starts it (its launcher is a D-Bus
  # service), as a desktop session does; it ends with the session.
  wait_for "the accessibility bus" a11y_address
  a11y="$(a11y_address)"
}

# Starts a copy of the program in the work directory, so its settings file lands there; sets
# app_pid. Qt's accessibility bridge is switched on for the status panels to be read.
start_program() {
  cp "$1" "$work/lexigrid"
  # The state of the last run is kept in a configuration folder of the session's own.
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$work/lexigrid" </dev/null >"$work/app.log" 2>&1 &
  app_pid=$!
}

stop_session() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${work:-}" ] && rm -rf "$work"
}

a11y_address() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/"
}

visible() { xdotool search --onlyvisible --name "$1" | head -1; }
window_id() { [ -n "$(visible "$1")" ]; }

# Closes the About box with Enter once it has the keyboard, then waits for the main window
# (titled as given, "Lexigrid" by default); sets window and top, the menu bar's height.
close_about_box() {
  wait_for "the About box" window_id '^About$'
  about_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$(visible '^About$')" ]; }
  wait_for "the About box to take the keyboard" about_has_keyboard
  xdotool key Return
  wait_for "the main window" window_id "${1:-^Lexigrid$}"
  window="$(visible "${1:-^Lexigrid$}")"
  # The menu bar stands above the client area that the controls are placed in, which opens
  # 477 pixels high.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  top=$((HEIGHT - 477))
}

# Clicks at a point of the client area below the menu bar.
click_at() { xdotool mousemove --window "$window" "$1" $(($2 + top)) click 1; }

a11y_call() {
  gdbus call --address "$a11y" --dest "$1" --object-path "$2" --method "$3" "${@:4}"
}
# gdbus names the type of an object path only on the first element of an array.
children() {
  a11y_call "$1" "$2" org.a11y.atspi.Accessible.GetChildren |
    grep -oE "\('[^']+', (objectpath )?'[^']+'\)" |
    sed -E "s/\('([^']+)', (objectpath )?'([^']+)'\)/\1 \3/"
}
property() {
  a11y_call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$3" |
    sed -E "s/^\(<'(.*)'>,\)$/\1/"
}

# The four status panels, found by their accessible descriptions; sets panel_at.
panel_at=("" "" "" "")
find_panels() {
  local queue node dest path description seen=0
  mapfile -t queue < <(children org.a11y.atspi.Registry /org/a11y/atspi/accessible/root)
  while ((${#queue[@]})) && ((seen < 2000)); do
    node="${queue[0]}"
    queue=("${queue[@]:1}")
    seen=$((seen + 1))
    dest="${node% *}" path="${node#* }"
    description="$(property "$dest" "$path" Description 2>/dev/null || true)"
    case "$description" in
    "Status: words") panel_at[0]="$node" ;;
    "Status: trials") panel_at[1]="$node" ;;
    "Status: intersections") panel_at[2]="$node" ;;
    "Status: area") panel_at[3]="$node" ;;
    esac
    [ -n "${panel_at[0]}" ] && [ -n "${panel_at[1]}" ] && [ -n "${panel_at[2]}" ] &&
      [ -n "${panel_at[3]}" ] && return 0
    mapfile -t -O "${#queue[@]}" queue < <(children "$dest" "$path" 2>/dev/null || true)
  done
  return 1
}
panel() {
  local node="${panel_at[$1]}"
  property "${node% *}" "${node#* }" Name
}
trials() { panel 1 | tr -d '[]'; }

# The session, the program given, its About box closed and its status panels found: where a
# person starts.
open_program() {
  start_session
  start_program "$1"
  close_about_box
  wait_for "the status panels on the accessibility bus" find_panels
  find_panels || true
}

# Waits for the window titled as given to show and take the keyboard, as a dialog does when it
# opens, and leaves a screenshot of it in the file given; sets dialog.
wait_for_dialog() {
  wait_for "the $1 dialog" window_id "^$1\$"
  dialog="$(visible "^$1\$")"
  dialog_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$dialog" ]; }
  wait_for "the $1 dialog to take the keyboard" dialog_has_keyboard
  sleep 0.5
  import -window "$dialog" "$2"
}

# Whether panel 1 counts at least the given number of trials.
trials_at_least() { [[ "$(trials)" =~ ^[0-9]+$ ]] && (("$(trials)" >= $1)); }

# Whether the trial count holds still for half a second: the search has stopped.
settled() {
  local a
  a="$(panel 1)"
  sleep 0.5
  [ "$a" = "$(panel 1)" ]
}

# Presses Make, waits for the given number of trials, presses Make again (half a second later at
# least, so that the two clicks never make a double click) and waits for the search to stop.
make_and_stop() {
  click_at 42 24 # Make: down, the search runs
  wait_for "$1 trials" trials_at_least "$1"
  sleep 0.5
  click_at 42 24 # Make: up, the search stops; a word search fills its empty cells
  wait_for "the search to stop" settled
}

# Closes the main window as its close box does (there is no window manager to send the request)
# and waits for the program to end with status 0.
close_program() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$window"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end when its window was closed"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
