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
from selenium.webdriver.support.expected_conditions import staleness_of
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


def page(driver):
    """The words of the page, and whether its style and font arrived."""
    find = driver.find_elements
    return {
        "lang": driver.find_element(By.TAG_NAME, "html").get_attribute("lang"),
        "title": driver.title,
        "heading": driver.find_element(By.TAG_NAME, "h1").text,
        "paragraphs": [p.text for p in find(By.CSS_SELECTOR, "main > p")],
        "labels": [label.text for label in find(By.TAG_NAME, "label")],
        "notes": {note.get_attribute("id"): note.text for note in find(By.CSS_SELECTOR, ".note")},
        "invalid": [field.get_attribute("id") for field in find(By.CSS_SELECTOR, "input[aria-invalid=true]")],
        "button": [button.text for button in find(By.TAG_NAME, "button")],
        "styled": driver.execute_script("return getComputedStyle(document.body).fontFamily.startsWith('Rounded')"),
        "font": driver.execute_script("return document.fonts.ready.then(f => document.fonts.check('bold 18px Rounded'))"),
        "pictured": driver.execute_script("const i = document.querySelector('img'); return !!i && i.naturalWidth > 0"),
        "fits": driver.execute_script(
            "return document.documentElement.scrollWidth <= window.innerWidth && "
            "[...document.querySelectorAll('main *')].every(e => e.scrollWidth <= e.clientWidth + 1)"),
    }


def submit(driver, password, confirmation):
    """Types as a player would, sends the form, and waits for the answer to replace the page."""
    before = driver.find_element(By.TAG_NAME, "html")
    driver.find_element(By.ID, "password").send_keys(password)
    driver.find_element(By.ID, "confirmation").send_keys(confirmation)
    driver.find_element(By.TAG_NAME, "button").click()
    WebDriverWait(driver, 20).until(staleness_of(before))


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
