# The stages of tools/play and tools/package; sourced, not run. The sourcing
# script sets log to the file that collects the output of every stage.

# stage TEXT COMMAND...: runs COMMAND with its output in the log and prints
# one line for it; when it fails, the end of the log, and the script stops.
stage() {
    text=$1
    shift
    printf '%s... ' "$text"
    if "$@" >>"$log" 2>&1; then
        echo "done"
    else
        echo "FAILED"
        echo
        tail -n 60 "$log"
        echo
        echo "The whole output is in $log."
        exit 1
    fi
}
