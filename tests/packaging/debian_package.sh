#!/usr/bin/env bash
# The Debian package, built from this build folder with CPack, unpacked into
# a scratch root: it holds what the programs need where they look for it,
# declares the libraries they link, and its programs run from there.
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps man; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/zintor_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || { echo "no single zintor_*.deb: ${debs[*]}"; cat "$work/cpack.log"; exit 1; }
deb=${debs[0]}
root="$work/root"
dpkg -x "$deb" "$root"

status=0
for file in \
    usr/bin/zintor usr/bin/zintorctl usr/bin/zintor-audio \
    usr/share/zintor/skin/res.xml usr/share/zintor/DefaultData \
    usr/lib/udev/rules.d/70-zintor.rules \
    usr/share/applications/io.zintor.PyrelDevice.desktop \
    usr/share/metainfo/io.zintor.PyrelDevice.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/io.zintor.PyrelDevice.svg \
    usr/share/icons/hicolor/symbolic/apps/io.zintor.PyrelDevice-symbolic.svg \
    usr/share/icons/hicolor/256x256/apps/io.zintor.PyrelDevice.png \
    usr/share/man/man1/zintor.1 usr/share/man/man1/zintorctl.1 \
    usr/share/bash-completion/completions/zintorctl \
    usr/share/zsh/vendor-completions/_zintorctl; do
  [[ -e "$root/$file" ]] || { echo "the package lacks /$file"; status=1; }
done
# The udev rule is installed once, where udev reads it, not among the data.
if [[ -e "$root/usr/share/zintor/udev" ]]; then echo "the data folder holds the udev rule"; status=1; fi
# Nothing lands outside /usr.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $outside ]] || { echo "outside /usr: $outside"; status=1; }

# What it depends on comes from the libraries the programs link.
control=$(dpkg-deb -f "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6widgets6 libjsoncpp25 libpulse0 libfftw3-single3; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || { echo "Depends lacks $library: $depends"; status=1; }
done
grep -q '^Package: zintor$' <<<"$control" || { echo "$control"; status=1; }
version=$("$root/usr/bin/zintorctl" --version)
grep -qx "Version: ${version#zintorctl }" <<<"$control" || { echo "package and zintorctl versions differ: $version"; status=1; }
for script in postinst postrm; do
  dpkg-deb -I "$deb" "$script" >/dev/null 2>&1 || { echo "no $script"; status=1; }
done

# The programs run from the scratch root and find their data beside them.
[[ $version =~ ^zintorctl\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "zintorctl --version: '$version'"; status=1; }
zintor_version=$("$root/usr/bin/zintor" --version)
[[ $zintor_version == "zintor ${version#zintorctl }" ]] || { echo "zintor --version: '$zintor_version'"; status=1; }
export XDG_DATA_HOME="$work/user"
env -u ZINTOR_DATA_DIR "$root/usr/bin/zintorctl" --only-sim --sim mouse settings >"$work/settings.txt" \
  || { echo "zintorctl settings from the package failed"; cat "$work/settings.txt"; status=1; }

# The headset's audio library is in the package, and the installed program
# finds it (it then looks for the headset's card, which is not here).
library=$(cd "$root" && find usr/lib -name libosConfLib.so -path '*/zintor/SDK/*')
[[ -n $library ]] || { echo "the package lacks the headset's audio library libosConfLib.so"; status=1; }
audio=$(env -u ZINTOR_DATA_DIR -u ZINTOR_CONFLIB "$root/usr/bin/zintorctl" headset status 2>&1 | head -1)
[[ $audio == "audio:"* && $audio != *"no audio library"* && $audio != *"cannot load"* ]] \
  || { echo "the installed zintorctl does not use its audio library: $audio"; status=1; }

# The HTTPS client is in the package, and the installed program loads it
# (it then finds no service at the address, which is closed).
https=$(cd "$root" && find usr/lib -name zintor-https.so -path '*/zintor/*')
[[ -n $https ]] || { echo "the package lacks the HTTPS client zintor-https.so"; status=1; }
export XDG_CONFIG_HOME="$work/config"
"$root/usr/bin/zintorctl" update service https://127.0.0.1:9/ || { echo "zintorctl update service failed"; status=1; }
check=$(env -u ZINTOR_DATA_DIR -u ZINTOR_HTTPS_MODULE "$root/usr/bin/zintorctl" --only-sim update check 2>&1 || true)
[[ $check == *"127.0.0.1"* && $check != *"HTTPS client"* ]] \
  || { echo "the installed zintorctl does not use its HTTPS client: $check"; status=1; }

# man finds every command in the installed page.
page=$(MANPATH="$root/usr/share/man" MANWIDTH=1000 man zintorctl 2>/dev/null | col -b)
while read -r command; do
  grep -qw -- "$command" <<<"$page" || { echo "man zintorctl lacks $command"; status=1; }
done < <("$root/usr/bin/zintorctl" --help | awk '/^commands:/ { listing = 1; next } listing && /^  [a-z]/ { print $1 }')
exit $status
