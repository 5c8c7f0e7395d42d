#!/usr/bin/env bash
# The CI entry refuses to run while a golden switch is set, whatever its
# value, and runs the suite otherwise. It is run from a copy beside a stand-in
# test.sh, so this check never starts the real build.
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/.ci"
cp "$source_dir/.ci/run" "$work/.ci/run"
printf '#!/usr/bin/env bash\necho suite-ran\n' > "$work/test.sh"
chmod +x "$work/.ci/run" "$work/test.sh"

fail=0
clean_env=(env -u TAGLUND_REGEN_GOLDEN -u TAGLUND_REGOLD -u TAGLUND_UPDATE_GOLDEN)
out=$("${clean_env[@]}" "$work/.ci/run" 2>&1) || { echo "without a switch: failed: $out"; fail=1; }
[ "$out" = suite-ran ] || { echo "without a switch the suite did not run: $out"; fail=1; }

for switch in TAGLUND_REGEN_GOLDEN TAGLUND_REGOLD TAGLUND_UPDATE_GOLDEN; do
  for value in 1 0 ""; do
    if out=$("${clean_env[@]}" "$switch=$value" "$work/.ci/run" 2>&1); then
      echo "$switch='$value': the run went on ($out)"; fail=1
    elif [[ "$out" == *suite-ran* ]] || [[ "$out" != *"$switch is set"* ]]; then
      echo "$switch='$value': unexpected output: $out"; fail=1
    fi
  done
done
[ $fail = 0 ] && echo "golden switch refused in CI"
exit $fail
