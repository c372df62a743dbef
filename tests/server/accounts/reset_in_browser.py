#!/usr/bin/python3
"""Opens a password reset link in headless Chromium, at a phone's size or a desktop's, and tells what it saw as JSON.

reset_in_browser.py URL SHOTS NAME SIZE [PASSWORD]: with a PASSWORD it sets that one, else it tries a pair that does not
match and a password that is too short, and leaves the link unused.
"""
import json
import os
import ssl
import sys
import tempfile
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.support.wait import WebDriverWait

SIZES = {"phone": (390, 844), "desktop": (1280, 800)}


def browser(size, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--ignore-certificate-errors", "--no-first-run", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    width, height = SIZES[size]
    if size == "phone":
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 2, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/156.0 Mobile Safari/537.36"})
    else:
        options.add_argument(f"--window-size={width},{height}")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(30)
    return driver


# Read in one go inside the page, so that nothing is read from a page that is being replaced.
READ_PAGE = """
const all = selector => [...document.querySelectorAll(selector)];
const image = document.querySelector('img');
return document.fonts.ready.then(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    heading: document.querySelector('h1').innerText,
    paragraphs: all('main > p').map(p => p.innerText),
    labels: all('label').map(label => label.innerText),
    notes: Object.fromEntries(all('.note').map(note => [note.id, note.innerText])),
    invalid: all('input[aria-invalid=true]').map(field => field.id),
    button: all('button').map(button => button.innerText),
    styled: getComputedStyle(document.body).fontFamily.startsWith('Rounded'),
    font: document.fonts.check('bold 18px Rounded'),
    pictured: !!image && image.complete && image.naturalWidth > 0,
    fits: document.documentElement.scrollWidth <= window.innerWidth &&
          all('main *').every(element => element.scrollWidth <= element.clientWidth + 1),
}));
"""


def page(driver):
    """The words of the page, and whether its style, font and picture arrived and nothing is clipped."""
    WebDriverWait(driver, 20, ignored_exceptions=[WebDriverException]).until(
        lambda _: driver.execute_script("return document.readyState") == "complete")
    return driver.execute_script(READ_PAGE)


def submit(driver, password, confirmation):
    """Types as a player would, sends the form, and waits for the answer to replace the page."""
    driver.find_element(By.ID, "password").send_keys(password)
    driver.find_element(By.ID, "confirmation").send_keys(confirmation)
    # A mark on this page, which the next one lacks.
    driver.execute_script("window.sent = true")
    driver.find_element(By.TAG_NAME, "button").click()
    WebDriverWait(driver, 20, ignored_exceptions=[WebDriverException]).until(
        lambda _: driver.execute_script("return !window.sent && document.readyState === 'complete'"))


def headers(url, data=None):
    context = ssl.create_default_context()
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    request = urllib.request.Request(url, data=data, headers={"Content-Type": "application/json"} if data else {})
    try:
        with urllib.request.urlopen(request, context=context, timeout=20) as reply:
            return dict(reply.headers.items())
    except urllib.error.HTTPError as refusal:
        return dict(refusal.headers.items())


def main():
    url, shots, name, size = sys.argv[1:5]
    password = sys.argv[5] if len(sys.argv) > 5 and sys.argv[5] else None
    os.makedirs(shots, exist_ok=True)
    seen = {}
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(size, profile)
        try:
            driver.get(url)
            seen["form"] = page(driver)
            driver.save_screenshot(os.path.join(shots, f"{name}_{size}_form.png"))
            if password is None:
                submit(driver, "biscuits1", "biscuits2")
                seen["mismatch"] = page(driver)
                driver.save_screenshot(os.path.join(shots, f"{name}_{size}_mismatch.png"))
                submit(driver, "tiny", "tiny")
                seen["short"] = page(driver)
            else:
                submit(driver, password, password)
                seen["done"] = page(driver)
                driver.save_screenshot(os.path.join(shots, f"{name}_{size}_done.png"))
            # A form sent back with a mistake comes with status 400, which the browser notes; nothing else may be noted.
            seen["console"] = [entry["message"] for entry in driver.get_log("browser")
                               if "/reset - Failed to load resource: the server responded with a status of 400"
                               not in entry["message"]]
        finally:
            driver.quit()
    origin = url[:url.index("/reset")]
    seen["headers"] = {path: headers(origin + path, data) for path, data in (
        ("/reset", None), ("/web/reset.css", None), ("/web/rounded.ttf", None), ("/web/dog.png", None),
        ("/v1/readServerTime", b"{}"), ("/nowhere", None), ("/files/nothing", None))}
    print(json.dumps(seen))


if __name__ == "__main__":
    main()
