# Shared by the sandbox's stand-ins for device commands: they run with HELMPANEL_ROOT set to the
# sandbox root and log each call to its tmp/device-commands.log.
SANDBOX_ROOT=${HELMPANEL_ROOT:?the sandbox stand-ins run with HELMPANEL_ROOT set}
sandbox_log() {
    mkdir -p "$SANDBOX_ROOT/tmp"
    echo "$*" >> "$SANDBOX_ROOT/tmp/device-commands.log"
}

# True when DBUS_SYSTEM_BUS_ADDRESS names a bus of our own (scripts/boat-net gives each namespace one).
# The machine's system bus is refused: through it an advert would reach the machine's own avahi-daemon
# and the network beyond this machine.
sandbox_private_bus() {
    case "${DBUS_SYSTEM_BUS_ADDRESS:-}" in
    unix:path=/run/* | unix:path=/var/run/* | "") ;;
    unix:path=*) return 0 ;;
    esac
    echo "$(basename "$0"): no private D-Bus in DBUS_SYSTEM_BUS_ADDRESS (scripts/boat-net makes one): refused" >&2
    return 1
}
