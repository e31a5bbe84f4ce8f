# Shared by the sandbox's stand-ins for device commands: they run with HELMPANEL_ROOT set to the
# sandbox root and log each call to its tmp/device-commands.log.
SANDBOX_ROOT=${HELMPANEL_ROOT:?the sandbox stand-ins run with HELMPANEL_ROOT set}
sandbox_log() {
    mkdir -p "$SANDBOX_ROOT/tmp"
    echo "$*" >> "$SANDBOX_ROOT/tmp/device-commands.log"
}
