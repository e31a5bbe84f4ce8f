# The arguments both network bench scripts take (sourced): "--before DIR", an older tree's build to run
# first, and the positional ones. Sets before (absolute, or empty) and positional (an array).
before=
positional=()
while [ $# -gt 0 ]; do
    case $1 in
    --before) before=$(cd "$2" && pwd); shift 2 ;;
    *) positional+=("$1"); shift ;;
    esac
done
