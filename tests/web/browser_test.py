#!/usr/bin/env python3
"""The browser's Vexlore checked in Debian's headless Chromium as a pupil would use it: the page's
folder served on 127.0.0.1, the program driven by keys, what it shows read from screenshots (the
flags compared pixel for pixel with the pictures, the texts read by Tesseract).

    browser_test.py --page FOLDER --data FOLDER --packer SCRIPT --shots FOLDER [--only TEXT]

FOLDER is the laid-out page (scripts/web.sh), --data the data/ folder it was packed from, --packer
packaging/web/make_data_package.py; the screenshots are saved in --shots."""
import argparse
import base64
import datetime
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata
import urllib.parse

from PIL import Image, ImageChops, ImageOps

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Server, press  # noqa: E402

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def find_picture(screen, picture):
    """Where `picture` stands in `screen` pixel for pixel, as (x, y), or None."""
    screen = screen.convert("RGB")
    picture = picture.convert("RGB")
    width, height = picture.size
    screen_rows = [screen.crop((0, y, screen.width, y + 1)).tobytes() for y in range(screen.height)]
    picture_rows = [picture.crop((0, y, width, y + 1)).tobytes() for y in range(height)]
    for top in range(screen.height - height + 1):
        start = screen_rows[top].find(picture_rows[0])
        while start >= 0:
            if start % 3 == 0:
                left = start // 3
                if all(screen_rows[top + row][3 * left:3 * (left + width)] == picture_rows[row]
                       for row in range(1, height)):
                    return left, top
            start = screen_rows[top].find(picture_rows[0], start + 1)
    return None


def words(image, language):
    """The text Tesseract reads on `image`, in lower case, accents kept, without spaces (which
    it reads unreliably in small screen fonts)."""
    # Twice the size, in grey: Tesseract reads small screen fonts better so.
    grey = ImageOps.grayscale(image).resize((image.width * 2, image.height * 2), Image.LANCZOS)
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        grey.save(file.name)
        text = subprocess.run(["tesseract", file.name, "-", "-l", language, "--psm", "11"],
                              capture_output=True, text=True, check=True).stdout
    return "".join(unicodedata.normalize("NFC", text).lower().split())


def reads(image, language, *expected):
    """Whether every one of `expected` is read on `image`."""
    text = words(image, language)
    missing = [phrase for phrase in expected if "".join(phrase.lower().split()) not in text]
    if missing:
        print(f"      read: {text[:600]}")
    return not missing


# The page's text once the program has ended, else null. Page.navigate answers before the page
# is loaded: until it is, the blank page before it has neither the screen nor the note.
ENDED_TEXT = ("document.getElementById('note') !== null && document.getElementById('screen') === null ? "
              "document.getElementById('note').innerText : null")


class Pupil:
    """One fresh start of the page in its own browser, used by keys."""

    def __init__(self, url, language="en-US", scale=1, flags=()):
        self.browser = Browser(language=language, scale=scale, flags=flags)
        self.language = "fra" if language.startswith("fr") else "eng"
        started = time.monotonic()
        try:
            self.browser.navigate(url)
            self.wait(lambda: self.browser.evaluate(
                "document.getElementById('screen') !== null && getComputedStyle(document.getElementById('screen')).display === 'block'"),
                "the program's picture shows", 60)
            self.screen = self.settled()
        except BaseException:
            self.browser.close()
            raise
        print(f"      running {time.monotonic() - started:.1f} s after navigation")

    def wait(self, condition, what, seconds=30):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                raise TimeoutError(what)
            time.sleep(0.1)

    def settled(self, unlike=None, seconds=30):
        """The screen once it differs from `unlike` (when given) and has stopped changing."""
        deadline = time.monotonic() + seconds
        previous = None
        while True:
            shot = self.browser.screenshot()
            changed = unlike is None or ImageChops.difference(shot, unlike).getbbox() is not None
            if changed and previous is not None and ImageChops.difference(shot, previous).getbbox() is None:
                return shot
            if time.monotonic() > deadline:
                return shot
            previous = shot if changed else None
            time.sleep(0.25)

    def keys(self, *names):
        """Presses the keys and returns the screen once it has changed and settled; the screen
        is unchanged when nothing answered within the time."""
        before = self.screen
        press(self.browser, *names)
        self.screen = self.settled(unlike=before, seconds=15)
        return ImageChops.difference(self.screen, before).getbbox() is not None

    def ended_page(self):
        return self.browser.evaluate(ENDED_TEXT)

    def save(self, folder, name):
        path = os.path.join(folder, name)
        self.screen.save(path)
        print(f"      saved {path}")

    def close(self):
        self.browser.close()


# Where Qt's browser platform draws the frame's title bar and, below it, the menu bar: the rows
# of the page at a device pixel ratio of 1. The right end of the menu bar holds a maximised
# window's close button, this many pixels wide.
TITLE_BAR = (4, 22)
MENU_BAR = (26, 44)
CLOSE_BUTTON_WIDTH = 21
# Where the buttons that the frame no longer has stood, counted from the page's right edge: the
# frame's restore and close buttons in its title bar, and a maximised window's minimise and
# restore buttons in the menu bar.
FRAME_BUTTONS = (27, 11)
CHILD_BUTTONS = (51, 32)


def same(image, other):
    return ImageChops.difference(image, other).getbbox() is None


def title_bar_end(screen):
    return screen.crop((screen.width - 100, TITLE_BAR[0], screen.width, TITLE_BAR[1]))


def plain(image):
    """Whether `image` is all one colour."""
    return len(image.getcolors(image.width * image.height)) == 1


def menu_bar_end(screen):
    """The right end of the menu bar, left of a maximised window's close button."""
    return screen.crop((screen.width - 100, MENU_BAR[0], screen.width - CLOSE_BUTTON_WIDTH, MENU_BAR[1]))


def close_button(screen):
    return screen.crop((screen.width - CLOSE_BUTTON_WIDTH, MENU_BAR[0], screen.width, MENU_BAR[1]))


def becomes(pupil, image, seconds=15):
    """Whether the screen comes to be `image` within the time. A change is drawn in steps (the
    window, then its frame's title and menu), which a busy machine can draw seconds apart, so a
    screen that has stopped changing for a moment may not be the last of them."""
    deadline = time.monotonic() + seconds
    while True:
        pupil.screen = pupil.browser.screenshot()
        if same(pupil.screen, image):
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.25)


def untouched(pupil, action):
    """Whether `action` leaves the screen as it was, and the program running."""
    before = pupil.screen
    action()
    time.sleep(0.5)
    pupil.screen = pupil.settled()
    return pupil.ended_page() is None and same(pupil.screen, before)


def click_each(pupil, places, y):
    for x in places:
        pupil.browser.click(pupil.screen.width - x, y)


def frame_buttons(url):
    """The frame's title bar has no window buttons; neither a click at their places nor a drag of
    the title bar moves, shrinks or closes the frame."""
    pupil = Pupil(url)
    try:
        title = sum(TITLE_BAR) // 2
        middle = pupil.screen.width // 2
        check(plain(title_bar_end(pupil.screen)), "the frame's title bar shows no window buttons")
        check(untouched(pupil, lambda: click_each(pupil, FRAME_BUTTONS, title))
              and untouched(pupil, lambda: pupil.browser.drag((middle, title), (middle + 100, 300))),
              "clicks where the frame's restore and close buttons stood, and a drag of its title bar, change nothing")
    finally:
        pupil.close()


def child_window_buttons(url, shots):
    """Help and the exercises, maximised, show only their close button, and close by their own
    Exit or by Ctrl+F4."""
    pupil = Pupil(url)
    try:
        welcome = pupil.screen
        for name, opening, closing, closed_by in [
            ("Help", ("Alt", "Enter"), ("Alt", "Enter"), "its own Exit"),
            ("Learn 1", ("Alt", "Right", "Enter"), ("Ctrl+F4",), "Ctrl+F4"),
            ("Learn 2", ("Alt", "Right", "Right", "Enter"), ("Alt", "Enter"), "its own Exit"),
            ("Self Test", ("Alt", "Right", "Right", "Right", "Enter"), ("Ctrl+F4",), "Ctrl+F4"),
        ]:
            if not check(pupil.keys(*opening), f"{name} opens"):
                continue
            pupil.save(shots, "buttons_" + name.lower().replace(" ", "") + ".png")
            check(same(menu_bar_end(pupil.screen), menu_bar_end(welcome))
                  and not same(close_button(pupil.screen), close_button(welcome)),
                  f"{name}, maximised, shows its close button and neither a restore nor a minimise button")
            check(untouched(pupil, lambda: click_each(pupil, CHILD_BUTTONS, sum(MENU_BAR) // 2)),
                  f"clicks where {name}'s minimise and restore buttons stood change nothing")
            check(pupil.keys(*closing) and becomes(pupil, welcome),
                  f"{closed_by} closes {name}, and the welcome window is back as it was, title included")
    finally:
        pupil.close()


def picture(data, name):
    return Image.open(os.path.join(data, "Pennox", name))


def welcome_and_learn1(url, data, shots, logo):
    pupil = Pupil(url)
    try:
        check(find_picture(pupil.screen, logo) is not None, "the welcome window shows the logo")
        check(reads(pupil.screen, "eng", "MDIForm1 - [Welcome]", "Learn 1", "Self Test", "Exit"),
              "the welcome window's title and menu are read")
        pupil.save(shots, "welcome.png")
        background = pupil.screen.getpixel((900, 700))
        pupil.browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=900, deviceScaleFactor=1, mobile=False)
        pupil.screen = pupil.settled(unlike=pupil.screen)
        check(pupil.screen.size == (1280, 900) and pupil.screen.getpixel((1275, 895)) == background,
              "the frame follows the browser window's size to its far corner")
        pupil.browser.call("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=False)
        pupil.screen = pupil.settled(unlike=pupil.screen)
        check(pupil.keys("Alt", "Right", "Enter") and reads(pupil.screen, "eng", "Select Mode", "Show Name"),
              "Alt, Right, Enter opens Learn 1")
        check(pupil.keys("Space") and reads(pupil.screen, "eng", "Click on NEXT to Continue"), "Start shows its box")
        check(pupil.keys("Enter"), "Enter closes the box")
        check(pupil.keys("Space"), "Next, which has the focus once the box is closed, answers")
        check(find_picture(pupil.screen, picture(data, "Alberta.bmp")) is not None,
              "the flag on screen is the list's first picture, pixel for pixel")
        check(reads(pupil.screen, "eng", "Alberta"), "its name is shown")
        pupil.save(shots, "learn1.png")
    finally:
        pupil.close()


def word_boxes(image, language):
    """The words Tesseract reads on `image`, each as (text in lower case, centre x, centre y)."""
    grey = ImageOps.grayscale(image).resize((image.width * 2, image.height * 2), Image.LANCZOS)
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        grey.save(file.name)
        table = subprocess.run(["tesseract", file.name, "-", "-l", language, "--psm", "11", "tsv"],
                               capture_output=True, text=True, check=True).stdout
    boxes = []
    for row in table.splitlines()[1:]:
        cells = row.split("\t")
        # A button's focus frame is often read as a bar beside its word.
        word = re.sub(r"[^\w/]", "", cells[11].lower()) if len(cells) == 12 else ""
        if word:
            left, top, width, height = (int(cell) for cell in cells[6:10])
            boxes.append((word, (left + width // 2) // 2, (top + height // 2) // 2))
    return boxes


def where(image, language, word):
    """The centre of the first place `word` is read on `image`, or None."""
    return next(((x, y) for text, x, y in word_boxes(image, language) if text == word.lower()), None)


def places(images, language):
    """Where each word is read on any of `images`: the button with the focus wears a frame that
    Tesseract cannot read through, so a second screen with the focus elsewhere reads it."""
    found = {}
    for image in images:
        for text, x, y in word_boxes(image, language):
            found.setdefault(text, (x, y))
    return found


def all_on_screen(found, *words):
    """Whether every one of `words` was read, each where it stands."""
    missing = [word for word in words if word.lower() not in found]
    if missing:
        print(f"      not read: {missing}; read: {sorted(found)}")
    return not missing


def tap(pupil, point):
    """Taps the touch screen at `point` and returns whether the screen changed."""
    before = pupil.screen
    for kind, points in (("touchStart", [{"x": point[0], "y": point[1]}]), ("touchEnd", [])):
        pupil.browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
    pupil.screen = pupil.settled(unlike=before, seconds=15)
    return ImageChops.difference(pupil.screen, before).getbbox() is not None


def flag_rows(screen, x, top):
    """The vertical extents of the flag pictures that the column `x` crosses below `top`: runs of
    pixels unlike the window's background, a little apart, each as tall as a flag."""
    background = screen.getpixel((x, top))
    runs = []
    for y in range(top, screen.height):
        if screen.getpixel((x, y)) == background:
            continue
        if runs and y - runs[-1][1] <= 8:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    return [(start, end) for start, end in runs if end - start >= 40]


def chromebook(url, shots):
    """A Chromebook's page, 1366 x 650: the page never scrolls, Learn 1 and Learn 2 are played on it
    by keys and by taps, and a Self Test question by keys, every control on screen."""
    pupil = Pupil(url)
    try:
        pupil.browser.call("Emulation.setDeviceMetricsOverride", width=1366, height=650, deviceScaleFactor=1, mobile=False)
        pupil.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        pupil.screen = pupil.settled(unlike=pupil.screen)
        check(pupil.browser.evaluate("document.documentElement.scrollHeight <= innerHeight "
                                     "&& document.documentElement.scrollWidth <= innerWidth"),
              "at 1366 x 650 the page has nothing to scroll")
        opened = pupil.keys("Alt", "Right", "Enter")
        on_start = pupil.screen
        pupil.keys("Tab")
        found = places([on_start, pupil.screen], "eng")
        check(opened and all_on_screen(found, "Select", "Mode", "Method", "Hide", "Random", "Start", "Next", "Show"),
              "Learn 1 opens with every control on screen")
        check(pupil.keys("Shift+Tab", "Space") and reads(pupil.screen, "eng", "Click on NEXT to Continue"),
              "Start, by Space, shows its box")
        check(pupil.keys("Enter") and pupil.keys("Space") and reads(pupil.screen, "eng", "Alberta", "Flag 1 of 13"),
              "Enter closes it, and Next by keys shows the first flag")
        pupil.save(shots, "chromebook_learn1.png")
        check("next" in found and tap(pupil, found["next"])
              and reads(pupil.screen, "eng", "British Columbia", "Flag 2 of 13"),
              "a tap on Next shows the second flag")
        check("start" in found and tap(pupil, found["start"]) and reads(pupil.screen, "eng", "Click on NEXT to Continue"),
              "a tap on Start shows its box")
        check(pupil.keys("Enter") and pupil.keys("Ctrl+F4"), "the box closed, Ctrl+F4 closes Learn 1")

        opened = pupil.keys("Alt", "Right", "Right", "Enter")
        on_next = pupil.screen
        pupil.keys("Tab")
        check(opened and all_on_screen(places([on_next, pupil.screen], "eng"), "Match", "Mode", "Alphabetic", "Random",
                                       "Start", "Next"),
              "Learn 2 opens with every control on screen")
        pupil.keys("Shift+Tab")
        check(pupil.keys("Enter") and reads(pupil.screen, "eng", "Page 1 of 3", "Manitoba"), "Enter on Next shows a page")
        # The page's flags, in the list's order from the top: Alberta, British Columbia, Manitoba
        # and New Brunswick.
        rows = flag_rows(pupil.screen, 90, where(pupil.screen, "eng", "Match")[1] + 15)
        check(len(rows) == 4, f"the page's four flags stand one above the other ({rows})")
        pupil.save(shots, "chromebook_learn2.png")
        for index, name in enumerate(["Manitoba", "Alberta", "New Brunswick"]):
            words = name.split()
            place = where(pupil.screen, "eng", words[-1])
            if not check(place is not None and len(rows) == 4 and tap(pupil, place), f"a tap picks the name {name}"):
                continue
            flag = {"Alberta": 0, "Manitoba": 2, "New Brunswick": 3}[name]
            check(tap(pupil, (90, sum(rows[flag]) // 2)) and reads(pupil.screen, "eng", "Corect"),
                  f"a tap on {name}'s flag picture pairs it: Corect")
            check(pupil.keys("Enter"), "Enter closes the box")
        check(reads(pupil.screen, "eng", "0 wrong tries"), "no wrong try was counted")
        pupil.save(shots, "chromebook_learn2_matched.png")
        check(pupil.keys("Alt", "Enter"), "Learn 2's own Exit closes it")

        opened = pupil.keys("Alt", "Right", "Right", "Right", "Enter")
        on_modes = pupil.screen
        pupil.keys("Tab")
        check(opened and all_on_screen(places([on_modes, pupil.screen], "eng"), "Mode", "Alphabetic", "Random",
                                       "Start", "Next"),
              "Self Test opens with every control on screen")
        check(pupil.keys("Tab", "Space") and pupil.keys("Enter") and pupil.keys("Space")
              and pupil.keys("1") and pupil.keys("Enter") and reads(pupil.screen, "eng", "Question 1 of 13"),
              "a Self Test question answered by keys, its score line on screen")
        pupil.save(shots, "chromebook_selftest.png")
    finally:
        pupil.close()


def self_test(url, data, shots):
    pupil = Pupil(url)
    try:
        check(pupil.keys("Alt", "Right", "Right", "Right", "Enter") and reads(pupil.screen, "eng", "Self Test", "Mode"),
              "Alt, Right three times, Enter opens Self Test")
        check(pupil.keys("Tab", "Tab", "Space")
              and reads(pupil.screen, "eng", "Select either ALPHABET or RANDOM", "Click on NEXT to Continue"),
              "Start shows its box")
        check(pupil.keys("Enter"), "Enter closes the box")
        check(pupil.keys("Space"), "Next, which has the focus once the box is closed, shows a question")
        check(find_picture(pupil.screen, picture(data, "Alberta.bmp")) is not None,
              "the question's flag is the list's first picture")
        check(pupil.keys("1") and any(reads(pupil.screen, "eng", verdict) for verdict in ("Correct", "Try Again")),
              "the key 1 answers, and a verdict box shows")
        pupil.save(shots, "selftest.png")
        check(pupil.keys("Enter") and reads(pupil.screen, "eng", "Question 1 of 13", "right at the first try"),
              "after the verdict the score line shows")
        pupil.save(shots, "selftest_score.png")
    finally:
        pupil.close()


# What a pupil types as her name: the page must show it as typed, never as markup; a file's name
# cannot hold "<" or ">", which the proposed name gives as "_".
PUPIL = "Sam & <b>Jo</b>"
PUPIL_IN_FILE_NAME = "Sam & _b_Jo__b_"
PUPIL_IN_PAGE = "Sam &amp; &lt;b&gt;Jo&lt;/b&gt;"


def open_self_test(pupil):
    return pupil.keys("Alt", "Right", "Right", "Right", "Enter")


def saved_results(url, data, shots, work):
    """A pupil types her name, plays a run by keys and saves its results: the browser downloads
    one page, under the proposed name, that names her as typed, gives the run's score as the
    window gave it, and shows each missed flag as a picture inside the page, beside its name."""
    downloads = tempfile.mkdtemp(prefix="downloads-", dir=work)
    with open(os.path.join(data, "Provinces.txt"), encoding="utf-8") as file:
        flags = [line.strip() for line in file if line.strip()]
    pupil = Pupil(url)
    try:
        pupil.browser.allow_downloads(downloads)
        check(open_self_test(pupil) and pupil.keys("Shift+Tab"), "Self Test opens, and Shift+Tab reaches the name")
        before = pupil.screen
        pupil.browser.type(PUPIL)
        pupil.screen = pupil.settled(unlike=before)
        check(pupil.keys("Ctrl+F4") and open_self_test(pupil), "the name typed, Self Test closes and opens again")
        # In Random order each question puts its answers in places of its own; in Alphabetic order
        # the right answer keeps its place all run, and the key 1 could be right every time.
        check(pupil.keys("Space") and pupil.keys("Tab", "Tab", "Space") and pupil.keys("Enter"),
              "Space picks Random, the first control; then Start, and its box closed")
        answered = 0
        while answered < len(flags) and pupil.keys("Space") and pupil.keys("1") and pupil.keys("Enter"):
            answered += 1
        if not check(answered == len(flags), f"each of the run's {len(flags)} questions shown by Space, answered by "
                                             f"the key 1, its verdict closed by Enter ({answered} were)"):
            return
        score = re.search(r"(\d+)of" + str(len(flags)) + "rightatthefirsttry", words(pupil.screen, "eng"))
        check(score is not None, "the run's score shows once it has ended")
        pupil.save(shots, "results_run.png")
        right = int(score.group(1)) if score else None
        check(pupil.keys("Ctrl+F4") and open_self_test(pupil) and pupil.keys("Shift+Tab"),
              "Self Test opened again, Shift+Tab reaches Save Results...")
        pupil.save(shots, "results_save_button.png")
        press(pupil.browser, "Space")
        begun = pupil.browser.wait_for_event("Browser.downloadWillBegin")
        done = pupil.browser.wait_for_event(
            "Browser.downloadProgress", lambda event: event["guid"] == begun["guid"] and event["state"] != "inProgress")
        days = {datetime.date.today().isoformat()}
        check(done["state"] == "completed", f"Space on Save Results... downloads a file ({done['state']})")
        days.add(datetime.date.today().isoformat())
        names = [f"Vexlore results - {PUPIL_IN_FILE_NAME} - {day}.html" for day in sorted(days)]
        saved = os.listdir(downloads)
        if not check(begun["suggestedFilename"] in names and saved == [begun["suggestedFilename"]],
                     f"the download is the one file named as proposed ({begun['suggestedFilename']!r}, {saved})"):
            return
        path = os.path.join(downloads, saved[0])
        with open(path, encoding="utf-8") as file:
            html = file.read()
        check(html.startswith("<!DOCTYPE html>") and f"Name: <b>{PUPIL_IN_PAGE}</b>" in html
              and PUPIL not in html, "the page names the pupil, escaped")
        scores = re.findall(r"<th>Order</th><td>(\w+)</td>.*<th>Score</th><td>(\d+) of (\d+) right at the first try</td>",
                            html, re.DOTALL)
        check(scores == [("Random", str(right), str(len(flags)))],
              f"it holds the run, Random, with its score as the window showed it ({scores})")
        missed = re.findall(r'<li><span class="flag"><img alt="" width="\d+" height="\d+" '
                            r'src="data:image/png;base64,([A-Za-z0-9+/=]+)"></span><span>([^<]+)</span></li>', html)
        check(right is not None and len(missed) == len(flags) - right
              and all(name in flags for _, name in missed) and len({name for _, name in missed}) == len(missed),
              f"and each flag missed, by its name, {[name for _, name in missed]}")
        pictures = [Image.open(io.BytesIO(base64.b64decode(png))) for png, _ in missed]
        check(all(image.format == "PNG" and image.width > 0 for image in pictures),
              "each beside a picture inside the page, a PNG")

        # The page as a browser shows it, from the file alone.
        pupil.browser.navigate("file://" + urllib.parse.quote(path))
        pupil.wait(lambda: pupil.browser.evaluate("document.readyState === 'complete' && document.images.length === "
                                                  f"{len(missed)} && [...document.images].every(image => image.complete)"),
                   "the saved page", 30)
        shown = pupil.browser.evaluate("""(() => ({ text: document.body.innerText,
            pictures: [...document.images].filter(image => image.naturalWidth > 0).length }))()""")
        check(f"Name: {PUPIL}" in shown["text"] and shown["pictures"] == len(missed),
              f"a browser opens the saved page: the name as typed, every picture drawn ({shown['pictures']})")
        pupil.screen = pupil.browser.screenshot()
        pupil.save(shots, "results_saved_page.png")
    finally:
        pupil.close()


def help_link(url, shots):
    pupil = Pupil(url)
    try:
        pupil.browser.call("Target.setDiscoverTargets", discover=True)
        check(pupil.keys("Alt", "Enter") and reads(pupil.screen, "eng", "example.org"),
              "Alt, Enter opens Help, with its link")
        pupil.save(shots, "help.png")
        press(pupil.browser, "Enter")
        pupil.wait(lambda: any(
            event["method"] in ("Target.targetCreated", "Target.targetInfoChanged")
            and event["params"]["targetInfo"]["type"] == "page"
            and "example.org" in event["params"]["targetInfo"]["url"] for event in pupil.browser.events_so_far()),
            "a new tab", 15)
        check(True, "Enter on the link opens its address in a new tab")
        check(pupil.browser.evaluate("document.getElementById('screen') !== null"), "the program goes on")
    finally:
        pupil.close()


def french(url, data, shots):
    pupil = Pupil(url, language="fr-CA")
    try:
        check(reads(pupil.screen, "fra", "Aide", "Apprendre 1", "Quitter"), "in French the menu is French")
        pupil.save(shots, "welcome_fr.png")
        check(pupil.keys("Alt", "Right", "Enter") and reads(pupil.screen, "fra", "Suivant"), "Learn 1 opens in French")
        check(pupil.keys("Space") and pupil.keys("Enter"), "Start, and its box closed")
        # Next keeps the keyboard: Space again gives the next flag.
        check(pupil.keys("Space") and pupil.keys("Space") and pupil.keys("Space"), "Next three times")
        check(find_picture(pupil.screen, picture(data, "Île-du-Prince-Édouard.bmp")) is not None,
              "the third flag is the French list's third, Île-du-Prince-Édouard")
        pupil.save(shots, "learn1_fr.png")
        check(pupil.keys("Alt", "Enter") and reads(pupil.screen, "fra", "Apprendre 1", "Quitter"),
              "Learn 1's own Quitter closes it")
        press(pupil.browser, "Alt", "Left", "Enter")
        pupil.wait(lambda: pupil.ended_page() is not None, "the ended page", 15)
        text = pupil.ended_page()
        check("Vexlore s’est fermé." in text and "Relancer Vexlore" in text,
              "the frame's Quitter ends the program, and the page says so in French")
    finally:
        pupil.close()


def high_density(url, data, shots):
    pupil = Pupil(url, scale=2)
    try:
        pupil.keys("Alt", "Right", "Enter")
        pupil.keys("Space")
        pupil.keys("Enter")
        pupil.keys("Space")
        check(find_picture(pupil.screen, picture(data, "Alberta@2x.bmp")) is not None,
              "at a device pixel ratio of 2 the flag is the @2x picture, pixel for pixel")
        pupil.save(shots, "learn1_2x.png")
    finally:
        pupil.close()


def missing_picture(page, data, packer, shots, work, logo):
    """The page with a teacher's folder that lacks the first flag: the failure's box names it, and
    the ended page keeps its text, with a link that starts Vexlore again."""
    teacher = os.path.join(work, "teacher")
    shutil.copytree(data, teacher)
    os.remove(os.path.join(teacher, "Pennox", "Alberta.bmp"))
    os.remove(os.path.join(teacher, "Pennox", "Alberta@2x.bmp"))
    folder = os.path.join(work, "page")
    shutil.copytree(page, folder)
    subprocess.run([sys.executable, packer, teacher, os.path.join(folder, "vexlore-data.pack"), "--unchecked"],
                   check=True)
    server = Server(folder)
    pupil = None
    try:
        pupil = Pupil(server.url)
        pupil.keys("Alt", "Right", "Enter")
        pupil.keys("Space")
        pupil.keys("Enter")
        check(pupil.keys("Space") and reads(pupil.screen, "eng", "Alberta.bmp"),
              "Next shows the failure box naming the missing picture")
        pupil.save(shots, "failure.png")
        press(pupil.browser, "Enter")
        pupil.wait(lambda: pupil.ended_page() is not None, "the ended page", 15)
        text = pupil.ended_page()
        check("Vexlore has ended." in text and "Start Vexlore again" in text,
              "after the box the page says that Vexlore has ended, with a link to start it again")
        failure = pupil.browser.evaluate("document.getElementById('failure').textContent")
        check("Alberta.bmp" in failure and text.startswith(failure), f"the ended page keeps the failure's text ({text!r})")
        pupil.screen = pupil.browser.screenshot()
        pupil.save(shots, "ended.png")
        errors = [line for line in pupil.browser.console() if line.startswith("exception")]
        check(not errors, "the end leaves no error in the page's console")
        pupil.browser.evaluate("document.getElementById('again').click()")
        check(shows_welcome(pupil, logo), "its link starts Vexlore again")
    finally:
        if pupil:
            pupil.close()
        server.close()


# What a screen reader must find, in each language: the frame's menu, Learn 1's buttons and option
# buttons, Self Test's box at Start, with its button, and the switch that turns Qt's screen reader
# support on.
SCREEN_READER = [
    ("en-US", dict(switch="Enable Screen Reader",
                   menu=["Help", "Learn 1", "Learn 2", "Self Test", "About", "Exit"],
                   buttons=["Start", "Next", "Show Name"],
                   options=["Show Name", "Hide Name", "Alphabetic", "Random"],
                   box="Select either ALPHABET or RANDOM")),
    ("fr-CA", dict(switch="Activer le lecteur d’écran",
                   menu=["Aide", "Apprendre 1", "Apprendre 2", "Autoévaluation", "À propos", "Quitter"],
                   buttons=["Débuter", "Suivant", "Voir le nom"],
                   options=["Voir le nom", "Cacher le nom", "De A à Z", "Au hasard"],
                   box="Choisissez DE A À Z ou AU HASARD")),
]


def heard(nodes):
    """The page's accessibility tree as a screen reader reads it out, one node a line."""
    return "\n".join(f"      {role}: {name}" + (f" = {value}" if value and value != name else "")
                      for role, name, value in nodes)


def named(nodes, role, names):
    """Whether the tree holds a node of `role` named each of `names`, in that order."""
    found = [name for node_role, name, _ in nodes if node_role == role]
    position = 0
    for name in found:
        if position < len(names) and name == names[position]:
            position += 1
    if position < len(names):
        print(f"      {role}s found: {found}")
    return position == len(names)


def says(nodes, text):
    """Whether some node's name or value holds `text`."""
    return any(text in name or text in value for _, name, value in nodes)


def screen_reader(url, language, expected):
    """The page's accessibility tree, once Qt's switch for screen readers is pressed, holds the
    menu, Learn 1's buttons and option buttons by their names, Self Test's box and its button,
    and a question's answers by their flags' names, in the pupil's language."""
    pupil = Pupil(url, language=language)
    try:
        check(pupil.browser.switch_on_screen_reader() == expected["switch"],
              f"the screen reader's switch is there, named \"{expected['switch']}\"")
        pupil.wait(lambda: named(pupil.browser.accessible_nodes(), "menuitem", expected["menu"]),
                   "the menu in the accessibility tree", 15)
        nodes = pupil.browser.accessible_nodes()
        print("      the welcome window, as heard:\n" + heard(nodes))
        check(named(nodes, "menuitem", expected["menu"]), "the frame's six menu commands are read by name")
        pupil.keys("Alt", "Right", "Enter")
        nodes = pupil.browser.accessible_nodes()
        print("      Learn 1, as heard:\n" + heard(nodes))
        check(named(nodes, "button", expected["buttons"]), "Learn 1's buttons are read by name")
        check(named(nodes, "radio", expected["options"]), "Learn 1's option buttons are read by name")
        pupil.keys("Ctrl+F4")
        pupil.keys("Alt", "Right", "Right", "Right", "Enter")
        pupil.keys("Tab", "Tab", "Space")
        nodes = pupil.browser.accessible_nodes()
        print("      Self Test's box, as heard:\n" + heard([node for node in nodes if node[0] != "menuitem"]))
        check(says(nodes, expected["box"]) and named(nodes, "button", ["OK"]),
              "Self Test's box at Start is read, with its OK button")
        pupil.keys("Enter")
        pupil.keys("Space")
        nodes = pupil.browser.accessible_nodes()
        answers = [name for role, name, _ in nodes if role == "radio"]
        print(f"      the question's answers, as heard: {answers}")
        check(any(re.fullmatch(r"[1-4], Alberta", answer) for answer in answers),
              "the first question's answers are read by their keys and their flags' names, Alberta among them")
    finally:
        pupil.close()


def live_regions(browser):
    """The words of each of the page's live regions, where a screen reader hears what has changed."""
    return browser.evaluate("""[...document.querySelectorAll('[aria-live]:not([aria-live="off"]), [role=status], [role=alert]')]
        .map(element => element.textContent)""")


def spoken(browser):
    return " | ".join(live_regions(browser))


def spoken_after(pupil, keys, start):
    """What the live regions hold once `keys` are pressed and they begin with `start`, or what
    they hold after ten seconds."""
    for key in keys:
        pupil.keys(key)
    deadline = time.monotonic() + 10
    while not spoken(pupil.browser).startswith(start) and time.monotonic() < deadline:
        time.sleep(0.2)
    text = spoken(pupil.browser)
    print(f"      heard: {text!r}")
    return text


def spoken_changes(url, query, expected):
    """With Qt's switch for screen readers pressed, what each window says has changed reaches a
    live region of the page, in the pupil's language: Learn 1's flag, Learn 2's page, and Self
    Test's verdicts on a wrong and on a right answer."""
    pupil = Pupil(url + query)
    try:
        check(pupil.browser.switch_on_screen_reader() is not None, "the screen reader's switch is pressed")
        text = spoken_after(pupil, ("Alt", "Right", "Enter", "Space", "Enter", "Space"), expected["flag"])
        check(text.startswith(expected["flag"]), f"Learn 1's Next is heard: {expected['flag']!r}")
        pupil.keys("Ctrl+F4")
        text = spoken_after(pupil, ("Alt", "Right", "Right", "Enter", "Enter"), expected["page"])
        check(text.startswith(expected["page"]), f"Learn 2's page is heard: {expected['page']!r}")
        pupil.keys("Ctrl+F4")
        pupil.keys("Alt", "Right", "Right", "Right", "Enter")
        pupil.keys("Tab", "Tab", "Space")
        pupil.keys("Enter")
        text = spoken_after(pupil, ("Space",), expected["question"])
        check(text.startswith(expected["question"]), f"Self Test's question is heard: {expected['question']!r}")
        # The question is heard with its answers by their keys: "1 New Brunswick, 2 ...".
        answers = dict(re.findall(r"\b([1-4]) ([^,.]+)", text[len(expected["question"]):]))
        right = [key for key, name in answers.items() if name == "Alberta"]
        if not check(len(answers) == 4 and len(right) == 1, f"the question is heard with its four answers ({answers})"):
            return
        keys = list(answers)
        wrong = next(key for key in keys if key != right[0])
        heard = expected["wrong"] + answers[wrong] + "."
        text = spoken_after(pupil, (wrong, "Enter"), heard)
        check(text.startswith(heard), f"a wrong answer is heard once its box is closed: {heard!r}")
        text = spoken_after(pupil, (right[0], "Enter"), expected["right"])
        check(text.startswith(expected["right"]), f"the right answer is heard once its box is closed: {expected['right']!r}")
        check(len(live_regions(pupil.browser)) == 1, "the page has one live region, whose words are replaced")
    finally:
        pupil.close()


# What the page's live region begins with, in each language.
SPOKEN = [
    ("", dict(flag="Flag 1 of 13: Alberta.", page="Page 1 of 3.", question="Question 1 of 13.",
              wrong="Try Again: ", right="Correct: Alberta.")),
    ("?lang=fr", dict(flag="Drapeau 1 sur 13\u00a0: Alberta.", page="Page 1 sur 3.", question="Question 1 sur 13.",
                      wrong="Essayez encore\u00a0: ", right="Bonne réponse\u00a0: Alberta.")),
]


def copy_page(page, work, name):
    """A copy of the page's folder of its own, which a check may change."""
    folder = os.path.join(work, name)
    shutil.copytree(page, folder)
    return folder


def page_state(browser):
    """The loading page's words, its progress and its link to the other language."""
    return browser.evaluate("""(() => {
        const get = id => document.getElementById(id);
        return { message: get("message")?.textContent, progress: get("progress")?.value,
                 shown: getComputedStyle(get("note")).display !== "none",
                 other: get("other")?.textContent, otherAddress: get("other")?.href };
    })()""")


# The loading page's words, by the browser's language and the address: its progress line, and its
# link to the other language.
LOADING = [
    ("en-US", "", "Loading Vexlore: ", "Français", "lang=fr"),
    ("en-US", "?lang=fr", "Chargement de Vexlore : ", "English", "lang=en"),
    ("fr-CA", "", "Chargement de Vexlore : ", "English", "lang=en"),
]


def loading_words(url, language, query, words, other, other_query):
    """On a slow network the page says that it is loading, with its progress, in the pupil's
    language, and offers the other language."""
    browser = Browser(language=language)
    try:
        browser.call("Network.enable")
        # About 8 Mbit/s: the files take a few seconds to come.
        browser.call("Network.emulateNetworkConditions", offline=False, latency=20,
                     downloadThroughput=1_000_000, uploadThroughput=1_000_000)
        browser.navigate(url + query)
        deadline = time.monotonic() + 60
        seen = None
        while time.monotonic() < deadline:
            state = page_state(browser)
            if state["shown"] and (state["message"] or "").startswith(words) and 0 < (state["progress"] or 0) < 100:
                seen = state
                break
            time.sleep(0.05)
        check(seen is not None, f"while the files come, the page says \"{words}\" with its progress ({seen})")
        check(seen is not None and seen["other"] == other and other_query in seen["otherAddress"],
              f"the loading page offers \"{other}\", the page with {other_query}")
    finally:
        browser.close()


# The address's language, whatever the browser's: the windows' words.
ADDRESS_LANGUAGE = [
    ("en-US", "?lang=fr", "fra", ("Aide", "Apprendre 1", "Quitter")),
    ("fr-CA", "?lang=en", "eng", ("Help", "Learn 1", "Exit")),
]


def language_from_address(url, language, query, reading, words):
    pupil = Pupil(url + query, language=language)
    try:
        check(reads(pupil.screen, reading, *words), f"in a browser in {language}, {query} gives the menu {words}")
    finally:
        pupil.close()


def ended_page(browser, seconds=30):
    """The page's text once the program has ended or could not start."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        text = browser.evaluate(ENDED_TEXT)
        if text is not None:
            return text
        time.sleep(0.1)
    raise TimeoutError("the ended page")


def cut_in_half(path):
    with open(path, "r+b") as file:
        file.truncate(os.path.getsize(path) // 2)


def foreign(path):
    with open(path, "wb") as file:
        file.write(b"<html>Not here</html>\n" * 100)


# A broken data package, in the pupil's language: how it is broken, and what the page says.
ENDED = {"en-US": ("Vexlore has ended.", "Start Vexlore again"), "fr-CA": ("Vexlore s’est fermé.", "Relancer Vexlore")}
BROKEN_PACKAGES = [
    ("missing", os.remove, "en-US", "is missing from this web site"),
    ("cut short", cut_in_half, "fr-CA", "est tronqué"),
    ("not a package", foreign, "en-US", "it is not a data package of Vexlore"),
]


def broken_package(page, work, what, breaking, language, words):
    """A missing, cut or foreign package is named, vexlore-data.pack, and said what is wrong with
    it, in the pupil's language, on a page with a link that starts Vexlore again."""
    folder = copy_page(page, work, "broken-" + what.replace(" ", "-"))
    for name in ("vexlore-data.pack", "vexlore-data.pack.gz", "vexlore-data.pack.br"):
        breaking(os.path.join(folder, name))
    server = Server(folder)
    browser = Browser(language=language)
    try:
        browser.navigate(server.url)
        text = ended_page(browser)
        ended, again = ENDED[language]
        check(text.startswith("The file vexlore-data.pack" if language == "en-US" else "Le fichier vexlore-data.pack")
              and words in text and f"\n{ended}\n" in text and again in text,
              f"a package {what} is named, and said as such, in {language}: {text!r}")
        errors = [line for line in browser.console() if line.startswith("exception")]
        check(not errors, f"it leaves no error in the page's console ({errors})")
    finally:
        browser.close()
        server.close()


def wrong_wasm_type(page):
    """A server that sends .wasm with another type: the page says so, in words a teacher can act
    on, and the program starts all the same."""
    server = Server(page, wasm_type="application/octet-stream")
    pupil = None
    try:
        pupil = Pupil(server.url)
        warning = pupil.browser.evaluate("document.getElementById('warning').textContent")
        check("application/octet-stream" in warning and "application/wasm" in warning and "administrator" in warning,
              f"the page says that vexlore.wasm comes with the wrong type: {warning!r}")
        check(pupil.ended_page() is None, "and the program starts all the same")
    finally:
        if pupil:
            pupil.close()
        server.close()


def without_webgl(url, logo):
    """A browser that offers no WebGL (switched off by its administrator, or without a graphics
    driver) runs Vexlore all the same: Qt's browser platform draws the windows in 2D canvases."""
    pupil = Pupil(url, flags=("--disable-3d-apis",))
    try:
        check(pupil.browser.evaluate("document.createElement('canvas').getContext('webgl') === null")
              and find_picture(pupil.screen, logo) is not None, "without WebGL the welcome window shows")
        check(pupil.keys("Alt", "Right", "Enter") and reads(pupil.screen, "eng", "Select Mode", "Show Name"),
              "and Learn 1 opens")
    finally:
        pupil.close()


def shows_welcome(pupil, logo):
    """Whether the page comes to show the program's welcome window."""
    pupil.wait(lambda: pupil.browser.evaluate(
        "document.getElementById('screen') !== null && getComputedStyle(document.getElementById('screen')).display === 'block'"),
        "the program's picture shows", 60)
    pupil.screen = pupil.settled()
    return find_picture(pupil.screen, logo) is not None


def first_flag(pupil):
    """Learn 1's first flag, by keys, and the screen that shows it."""
    pupil.keys("Alt", "Right", "Enter")
    pupil.keys("Space")
    pupil.keys("Enter")
    pupil.keys("Space")
    return pupil.screen


def installed_offline_updated(page, data, packer, work, logo, shots):
    """After one visit the page is installable (DevTools' manifest, no installability error) and
    its service worker keeps it: with the web server gone, a reload reaches the welcome window. A
    teacher's new package, published over the old one, is what the next load shows."""
    folder = copy_page(page, work, "installed")
    server = Server(folder)
    port = server.port
    pupil = None
    try:
        pupil = Pupil(server.url)
        pupil.wait(lambda: pupil.browser.evaluate("navigator.serviceWorker.controller !== null"),
                   "the service worker", 60)
        manifest = pupil.browser.call("Page.getAppManifest")
        fields = json.loads(manifest.get("data") or "{}")
        sizes = sorted(icon.get("sizes") for icon in fields.get("icons", []))
        check(not manifest.get("errors") and fields.get("name") == "Vexlore" and fields.get("short_name") == "Vexlore"
              and fields.get("display") == "standalone" and fields.get("start_url") and fields.get("lang") == "en"
              and "192x192" in sizes and "512x512" in sizes,
              f"the web app manifest: name, short name, icons at 192 and 512 pixels, standalone, start address "
              f"({manifest.get('errors')}, {fields})")
        errors = pupil.browser.call("Page.getInstallabilityErrors").get("installabilityErrors")
        check(errors == [], f"the browser finds the page installable ({errors})")
        pupil.browser.navigate(server.url + "?lang=fr")
        time.sleep(0.5)
        shows_welcome(pupil, logo)
        french = json.loads(pupil.browser.call("Page.getAppManifest").get("data") or "{}")
        check(french.get("lang") == "fr" and french.get("start_url") == "./?lang=fr",
              f"from the address with ?lang=fr, the app to install starts in French ({french.get('start_url')})")
        pupil.browser.navigate(server.url)
        time.sleep(0.5)
        shows_welcome(pupil, logo)

        server.close()
        pupil.browser.call("Page.reload")
        time.sleep(0.5)
        check(shows_welcome(pupil, logo), "with the web server gone, a reload reaches the welcome window")
        pupil.save(shots, "offline.png")

        # The teacher's new list: the first flag's pictures are British Columbia's.
        teacher = os.path.join(work, "new-package")
        shutil.copytree(data, teacher)
        for size in ("", "@2x"):
            shutil.copyfile(os.path.join(teacher, "Pennox", f"British Columbia{size}.bmp"),
                            os.path.join(teacher, "Pennox", f"Alberta{size}.bmp"))
        subprocess.run([sys.executable, packer, teacher, os.path.join(folder, "vexlore-data.pack")], check=True,
                       stdout=subprocess.DEVNULL)
        server = Server(folder, port=port)
        for how, go in [("a reload", lambda: pupil.browser.call("Page.reload")),
                        ("the address entered again", lambda: pupil.browser.navigate(server.url))]:
            go()
            time.sleep(0.5)
            check(shows_welcome(pupil, logo), f"the page with the new package starts, by {how}")
            check(find_picture(first_flag(pupil), picture(teacher, "Alberta.bmp")) is not None,
                  f"by {how}, Learn 1's first flag is the new package's")
        pupil.save(shots, "updated.png")
    finally:
        if pupil:
            pupil.close()
        server.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--packer", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--logo", required=True)
    parser.add_argument("--only", default="", help="runs only the checks whose names hold this text")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.page, "index.html")):
        sys.exit(f"no page in {options.page}: run scripts/web.sh")
    logo = Image.open(options.logo)
    work = tempfile.mkdtemp(prefix="vexlore-web-test-")
    server = Server(options.page)
    try:
        for name, run in [
            ("welcome and Learn 1", lambda: welcome_and_learn1(server.url, options.data, options.shots, logo)),
            ("the frame's window buttons", lambda: frame_buttons(server.url)),
            ("the window buttons of Help and the exercises", lambda: child_window_buttons(server.url, options.shots)),
            ("a Chromebook's page", lambda: chromebook(server.url, options.shots)),
            ("Self Test", lambda: self_test(server.url, options.data, options.shots)),
            ("saved results", lambda: saved_results(server.url, options.data, options.shots, work)),
            ("Help and its link", lambda: help_link(server.url, options.shots)),
            ("French", lambda: french(server.url, options.data, options.shots)),
            ("a high-density screen", lambda: high_density(server.url, options.data, options.shots)),
            *[(f"the screen reader's tree in {language}", lambda language=language, expected=expected:
                screen_reader(server.url, language, expected)) for language, expected in SCREEN_READER],
            *[(f"what the screen reader hears change{query and ', ' + query}", lambda query=query, expected=expected:
                spoken_changes(server.url, query, expected)) for query, expected in SPOKEN],
            *[(f"loading words, {language}{query}", lambda row=row: loading_words(server.url, *row[:2], *row[2:]))
              for row in LOADING for language, query in [row[:2]]],
            *[(f"the language from the address, {language}{query}", lambda row=row: language_from_address(server.url, *row))
              for row in ADDRESS_LANGUAGE for language, query in [row[:2]]],
            *[(f"a package {row[0]}", lambda row=row: broken_package(options.page, work, *row)) for row in BROKEN_PACKAGES],
            (".wasm of the wrong type", lambda: wrong_wasm_type(options.page)),
            ("a browser without WebGL", lambda: without_webgl(server.url, logo)),
            ("installed, offline and updated",
             lambda: installed_offline_updated(options.page, options.data, options.packer, work, logo, options.shots)),
            ("a teacher's folder without the first picture",
             lambda: missing_picture(options.page, options.data, options.packer, options.shots, work, logo)),
        ]:
            if options.only not in name:
                continue
            print(f"--- {name}", flush=True)
            try:
                run()
            except TimeoutError as error:
                check(False, f"{name}: timed out waiting for {error}")
    finally:
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
