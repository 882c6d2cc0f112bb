#!/usr/bin/env bash
# Opens a report page of vimbaro-report in a real headless browser and checks on its
# screenshot that both charts are drawn: enough pixels in the colour of the series bars and
# in the colour of the exercise-type bars (the colours html_report.h gives them).
# Exit codes: 0 both charts show, 1 a chart is missing, 2 no browser or no screenshot.
set -euo pipefail
page=${1:?usage: report_page.sh PAGE.html SCREENSHOT.png}
shot=${2:?usage: report_page.sh PAGE.html SCREENSHOT.png}
series_colour="#d9480f"
type_colour="#1c7ed6"

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "report_page: no chromium to open the page with"
  exit 2
fi
mkdir -p "$(dirname "$shot")"
rm -f "$shot"
# Root in CI: the browser's sandbox needs a user namespace it may not get there.
timeout 60 "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
  --no-first-run --user-data-dir="$(dirname "$shot")/chromium-profile" \
  --screenshot="$shot" --window-size=1200,1600 "file://$(readlink -f "$page")" \
  >/dev/null 2>&1 || true
if [ ! -s "$shot" ]; then
  echo "report_page: the browser made no screenshot of $page"
  exit 2
fi

# Pixels of SHOT within a few per cent of COLOUR: everything else goes black, those white.
pixels_of() {  # pixels_of COLOUR
  convert "$shot" -alpha off -fuzz 4% -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

series=$(pixels_of "$series_colour")
types=$(pixels_of "$type_colour")
echo "report_page: $series pixels of series bars, $types of exercise-type bars"
# A bar is at least 2 pixels high (or long) however low its share; one series bar is about
# 40 wide and one type bar 18 high.
[ "$series" -ge 80 ] && [ "$types" -ge 36 ]
