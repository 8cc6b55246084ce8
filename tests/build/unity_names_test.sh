#!/usr/bin/env bash
# unity_names_test.sh BUILD: in a unity build tree, no batch holds two files that declare the same name
# with internal linkage (in an anonymous namespace, or static) at namespace scope. Such a pair does not
# compile in one batch when the declarations are the same, and when they are overloads a call of one file
# can silently take the other file's function: the build without batches would then test other code.
# Reads the batches CMake wrote (*/Unity/unity_*.cxx) and the names universal-ctags finds in their files.
set -uo pipefail
build=$1
if ! command -v ctags >/dev/null || ! ctags --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "universal-ctags is missing (scripts/deps.sh installs it)"
  exit 1
fi
mapfile -t batches < <(find "$build" -path '*/Unity/unity_*.cxx' | sort)
if [ ${#batches[@]} -eq 0 ]; then
  echo "no unity batches under $build"
  exit 1
fi
fail=0
for batch in "${batches[@]}"; do
  mapfile -t files < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$batch")
  [ ${#files[@]} -gt 1 ] || continue
  # One line per internal name and file: "name file". ctags marks a name of the file's own with "file:"
  # and a name of an anonymous namespace with a scope "__anon..."; members, lambdas, namespaces and type
  # aliases (a second different alias does not compile) are left out.
  clashes=$(ctags -f - --fields=+sKf --extras=-q --kinds-C++=+p "${files[@]}" 2>/dev/null | awk -F'\t' '
    {
      name = $1; file = $2; kind = $4; scopekind = ""; scope = ""; own = 0
      for (i = 5; i <= NF; i++) {
        if ($i == "file:") own = 1
        else if (match($i, /^(namespace|class|struct|union|enum|function):/)) {
          scopekind = substr($i, 1, RLENGTH - 1); scope = substr($i, RLENGTH + 1)
        }
      }
      if (kind !~ /^(function|prototype|variable|struct|class|union|enum)$/) next
      if (name ~ /^__anon/ || name ~ /^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)$/) next
      if (scopekind != "" && scopekind != "namespace") next
      if (!(own || scope ~ /__anon/)) next
      if (!((name, file) in seen)) { seen[name, file] = 1; count[name]++; where[name] = where[name] " " file }
    }
    END { for (n in count) if (count[n] > 1) print n ":" where[n] }' | sort)
  if [ -n "$clashes" ]; then
    echo "batch ${batch#"$build"/} holds files that share names of their own:"
    sed 's/^/  /' <<<"$clashes"
    fail=1
  fi
done
if [ $fail -ne 0 ]; then
  echo "compile one file of each pair on its own (VORTA_UNITY_ALONE in cmake/VortaHelpers.cmake) or rename"
fi
exit $fail
