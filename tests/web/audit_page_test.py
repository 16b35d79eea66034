"""Both pages audited by axe-core, run inside each page as opened, after the
program's work and with the error box open: the rules of WCAG 2.1 A and AA and
axe's best practices. run_page_tests.sh installs axe-core from npm and names
its script in TP_AXE_SCRIPT."""

import os
import unittest
from pathlib import Path

from pagedriver import ROOT, PageTest

AXE = Path(os.environ.get("TP_AXE_SCRIPT", ROOT / "build-web" / "npm" / "node_modules" / "axe-core" / "axe.min.js"))
RULES = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"]


class Audit:
    """The audit of a page; a page's class says what work it does and which error it shows."""

    def audit(self):
        """axe-core's violations on the page as it stands: rule -> the elements that break it."""
        if not self.driver.execute_script("return typeof axe === 'object'"):
            self.driver.execute_script(AXE.read_text(encoding="utf-8"))
        violations = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})
               .then((r) => done(r.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))])),
                     (e) => done([['axe failed', [String(e)]]]));""", RULES)
        return dict(violations)

    def test_no_violation_as_opened_after_work_and_with_the_error_box(self):
        self.open()
        self.assertEqual(self.audit(), {})
        self.work()
        self.assertEqual(self.audit(), {})
        self.show_error()
        self.error_box()
        self.assertEqual(self.audit(), {})
        self.close_box()


class PemrickAudit(Audit, PageTest):
    page = "pemrick.html"

    def work(self):
        self.type_into("Edit1", "7 8")
        self.click("Button1")
        self.type_into("Edit1", "1 2")
        self.click("Button4")
        self.click("CheckBox1")

    def show_error(self):
        self.type_into("Edit1", "x")
        self.click("Button1")


class TarvoloAudit(Audit, PageTest):
    page = "tarvolo.html"

    def work(self):
        self.click("Button1")
        self.type_into("Edit2", "1000")
        self.click("Button2")

    def show_error(self):
        self.type_into("Edit2", "abc")
        self.click("Button2")


if __name__ == "__main__":
    unittest.main()
