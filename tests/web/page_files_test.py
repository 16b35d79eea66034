"""The two pages as files: each one self-contained file of at most 1 MB that
names nothing outside itself and is sealed by its Content-Security-Policy."""

import re
import unittest

from pagedriver import PAGES

LIMIT = 1_000_000


class PageFiles(unittest.TestCase):
    def test_each_page_is_one_sealed_file_of_at_most_one_megabyte(self):
        for page in ("tarvolo.html", "pemrick.html"):
            with self.subTest(page):
                path = PAGES / page
                size = path.stat().st_size
                self.assertLessEqual(size, LIMIT, f"{page} has {size} bytes")
                text = path.read_text(encoding="utf-8")
                # Nothing is loaded from anywhere: no src or href, every url() a data: address.
                self.assertIsNone(re.search(r"<(script|link|img|iframe)[^>]*\b(src|href)=", text))
                self.assertEqual([u for u in re.findall(r"url\(([^)]{0,40})", text) if not u.startswith("data:")], [])
                policy = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', text)
                self.assertTrue(policy)
                self.assertLess(policy.start(), text.index("<script"))
                self.assertIn("default-src 'none'", policy.group(1))
                self.assertNotIn("'unsafe-inline'", policy.group(1))
                print(f"\n  {page}: {size} bytes", end=" ")


if __name__ == "__main__":
    unittest.main()
