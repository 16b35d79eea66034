// The page side of the web backend, its core: the handles by which the C++
// side (dom.cpp) names the page's elements, the way back for what the user
// did (_toolkit_web_event), the page's title, file name, language and
// font, the looks the control kinds bring. The other jobs stand in their own
// files, which add to toolkitPage: the window and what every control's
// element shares (elements.js), the keys, the Tab order and the busy state
// (keys.js), the error box (errorbox.js). Each control kind's element, its
// setters and its look stand in its C++ peer (toolkit/web/<kind>peer.cpp).
// The build puts the scripts into the page in the order
// toolkit/web/CMakeLists.txt lists them.
var toolkitPage = {
    elements: [null],
    // The codes of _toolkit_web_event (CLICKED, TOGGLED, EDITED, TAB,
    // BACK_TAB) come from C++ at start (dom.h, dom::Event).
    setEventCodes(codes) { Object.assign(this, codes); },

    // Gives an element its handle, by which C++ names it.
    add(element) {
        this.elements.push(element);
        element.tpHandle = this.elements.length - 1;
        return element.tpHandle;
    },
    element(handle) { return this.elements[handle]; },
    remove(handle) {
        const element = this.elements[handle];
        if (element && element.tpOuter)
            element.tpOuter.remove();
        else if (element)
            element.remove();
        this.elements[handle] = null;
    },
    report(handle, code) { _toolkit_web_event(handle, code); },

    make(tag, className) {
        const element = document.createElement(tag);
        if (className)
            element.className = className;
        return element;
    },

    // A UTF-8 copy of a text in the program's memory, which the program
    // frees; 0 when its memory cannot take it.
    newString(text) {
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        if (copy)
            stringToUTF8(text, copy, size);
        return copy;
    },
    // The program's text of so many UTF-8 bytes at pointer; null when the
    // page cannot take it whole: longer than the browser's longest string,
    // past which its decoder throws or gives an empty string.
    textAt(pointer, bytes) {
        let text;
        try {
            text = UTF8ToString(pointer, bytes);
        } catch (e) {
            return null;
        }
        // Each UTF-16 unit of a text takes at most three bytes in UTF-8.
        return text.length * 3 < bytes ? null : text;
    },

    // The window frame's figures, which the model keeps: the style sheet
    // draws with them (page.css, --tp-border and --tp-titlebar).
    setFrame(border, titleBar) {
        const style = document.documentElement.style;
        style.setProperty('--tp-border', border + 'px');
        style.setProperty('--tp-titlebar', titleBar + 'px');
    },
    // The page's dialog font, which the model keeps: the style sheet and a
    // window's own font draw with it (--tp-font-stack, --tp-font-size).
    setPageFont(stack, pixels) {
        const style = document.documentElement.style;
        style.setProperty('--tp-font-stack', stack);
        style.setProperty('--tp-font-size', pixels + 'px');
    },
    // The look of a control kind, which its peer brings with its first
    // element: rules added to the page's style once per kind.
    styledKinds: new Set(),
    addStyle(kind, rules) {
        if (this.styledKinds.has(kind))
            return;
        this.styledKinds.add(kind);
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(rules);
        document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
    },
    // The application title names the tab and, as the page's heading, which
    // only a screen reader reads, what the page is.
    setPageTitle(title) {
        document.title = title;
        document.getElementById('tp-apptitle').textContent = title;
    },
    // The page's main part (shell.html), which holds the windows and the
    // error box.
    desktop() { return document.getElementById('tp-desktop'); },

    // The page's own file name, percent-decoding undone: it gives the title.
    pageFileName() {
        const path = location.pathname;
        const name = path.substring(path.lastIndexOf('/') + 1);
        try {
            return decodeURIComponent(name);
        } catch (e) {
            return name;
        }
    },
    // The decimal symbol of the browser's language, as the browser writes it;
    // "" where it has none.
    decimalSeparator() {
        try {
            const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
            const decimal = parts.find((p) => p.type === 'decimal');
            return decimal ? decimal.value : '';
        } catch (e) {
            return '';
        }
    },
};

window.addEventListener('languagechange', () => _toolkit_web_language_changed());
