// The page side of the web backend: the elements that draw the toolkit's
// controls, the window frame, the error box, the keyboard and the busy state.
// The C++ peers (toolkit/web/*peer.cpp) reach it through dom.cpp by a handle
// per element; what the user does comes back through _toolkit_web_event.
var toolkitPage = {
    elements: [null],
    // The codes of _toolkit_web_event (dom.h).
    CLICKED: 0,
    TOGGLED: 1,
    boxes: [],
    busy: false,

    add(element) {
        this.elements.push(element);
        return this.elements.length - 1;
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

    create(kind) {
        const make = this['create_' + kind];
        return this.add(make.call(this));
    },

    create_form() {
        const frame = this.make('div', 'tp-window');
        const title = this.make('div', 'tp-titlebar');
        title.id = 'tp-caption-' + this.elements.length;
        const client = this.make('div', 'tp-client');
        client.tabIndex = -1;
        client.setAttribute('role', 'region');
        client.setAttribute('aria-labelledby', title.id);
        frame.append(title, client);
        client.tpOuter = frame;
        client.tpTitle = title;
        client.tpSequence = [];
        client.addEventListener('keydown', (event) => this.windowKey(client, event));
        client.addEventListener('mousedown', (event) => {
            // A click on the window's own background leaves the focus where it is.
            if (event.target === client)
                event.preventDefault();
        });
        return client;
    },
    create_button() {
        const button = this.make('button', 'tp-button');
        button.type = 'button';
        button.tabIndex = -1;
        button.addEventListener('click', () => this.runBusy(button));
        return button;
    },
    create_checkbox() {
        const box = this.make('div', 'tp-checkbox');
        box.setAttribute('role', 'checkbox');
        box.setAttribute('aria-checked', 'false');
        box.tabIndex = -1;
        const mark = this.make('span', 'tp-checkmark');
        mark.setAttribute('aria-hidden', 'true');
        const text = this.make('span', 'tp-checktext');
        box.append(mark, text);
        box.tpText = text;
        const toggle = () => {
            if (box.getAttribute('aria-disabled') === 'true')
                return;
            this.setChecked(box, box.getAttribute('aria-checked') !== 'true');
            this.report(box.tpHandle, this.TOGGLED);
        };
        box.addEventListener('click', () => { box.focus(); toggle(); });
        box.addEventListener('keydown', (event) => {
            if ((event.key === ' ' || event.key === 'Enter') && !event.repeat) {
                event.preventDefault();
                toggle();
            }
        });
        return box;
    },
    create_edit() {
        const edit = this.make('input', 'tp-edit');
        edit.type = 'text';
        edit.tabIndex = -1;
        edit.spellcheck = false;
        edit.autocomplete = 'off';
        return edit;
    },
    create_label() {
        const label = this.make('label', 'tp-label');
        // A click on a label does nothing, as on the desktop.
        label.addEventListener('click', (event) => event.preventDefault());
        return label;
    },
    create_listbox() {
        const list = this.make('div', 'tp-listbox');
        list.setAttribute('role', 'list');
        list.tabIndex = -1;
        list.tpItemHeight = 13;
        return list;
    },
    create_memo() {
        const memo = this.make('textarea', 'tp-memo');
        memo.tabIndex = -1;
        memo.spellcheck = false;
        return memo;
    },
    create_panel() {
        const panel = this.make('div', 'tp-panel');
        panel.setAttribute('role', 'group');
        const caption = this.make('span', 'tp-panelcaption');
        panel.append(caption);
        panel.tpText = caption;
        return panel;
    },

    // A UTF-8 copy of a text in the program's memory; the program frees it.
    newString(text) {
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    },

    addRow(list, text) {
        const row = this.make('div', 'tp-listrow');
        row.setAttribute('role', 'listitem');
        row.textContent = text;
        row.style.height = row.style.lineHeight = list.tpItemHeight + 'px';
        list.append(row);
    },
    setRowHeight(list, height) {
        list.tpItemHeight = height;
        for (const row of list.children)
            row.style.height = row.style.lineHeight = height + 'px';
    },

    // The classic dialog font is drawn by the page's own stand-in, Liberation
    // Sans narrowed to the classic font's widths (the page's @font-face).
    setFont(client, family, pixels) {
        const standIn = "'TP Dialog', 'Liberation Sans', Arial, sans-serif";
        const frame = client.tpOuter;
        frame.style.fontFamily = family === 'MS Sans Serif' ? standIn : JSON.stringify(family) + ', ' + standIn;
        frame.style.fontSize = Math.abs(pixels) + 'px';
    },

    // A memo shows the beginning of a new text, as on the desktop.
    setValue(field, text) {
        field.value = text;
        if (field.tagName === 'TEXTAREA') {
            field.setSelectionRange(0, 0);
            field.scrollLeft = 0;
            field.scrollTop = 0;
        }
    },

    setChecked(box, on) {
        box.setAttribute('aria-checked', on ? 'true' : 'false');
    },

    setEnabled(element, on) {
        if (element.tpOuter)
            element.tpOuter.classList.toggle('tp-disabled', !on);
        if ('disabled' in element && element.tagName !== 'DIV')
            element.disabled = !on;
        else
            element.setAttribute('aria-disabled', on ? 'false' : 'true');
        element.classList.toggle('tp-disabled', !on);
    },
    enabled(element) {
        return !this.windowMarks(element, 'tp-disabled');
    },
    // Whether the element, or a panel around it inside the window, has this class.
    windowMarks(element, name) {
        for (let e = element; e && e.classList; e = e.parentElement) {
            if (e.classList.contains(name))
                return true;
            if (e.classList.contains('tp-client'))
                break;
        }
        return false;
    },

    setCaption(element, caption) {
        if (element.tpTitle)
            element.tpTitle.textContent = caption;
        else if (element.tpText)
            element.tpText.textContent = caption;
        else
            element.textContent = caption;
    },

    accessibleName(element) {
        const named = element.getAttribute('aria-label');
        if (named !== null)
            return named;
        if (element.labels && element.labels.length > 0)
            return element.labels[0].textContent;
        return '';
    },

    // The Tab key walks the window's tab sequence, skipping what takes no
    // input now, and wraps around at either end.
    windowKey(client, event) {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault();
        const sequence = client.tpSequence.filter((e) => this.canFocus(e));
        if (sequence.length === 0)
            return;
        const step = event.shiftKey ? -1 : 1;
        let at = sequence.indexOf(document.activeElement);
        if (at < 0)
            at = step > 0 ? -1 : sequence.length;
        const next = sequence[(at + step + sequence.length) % sequence.length];
        next.focus();
        // A field reached by Tab has its whole text selected, so typing replaces it.
        if (next.tagName === 'INPUT')
            next.select();
    },
    canFocus(element) {
        return this.enabled(element) && !this.windowMarks(element, 'tp-hidden');
    },

    setTabSequence(client, handles) {
        client.tpSequence = handles.map((h) => this.elements[h]);
        client.tpSequence.forEach((element, i) => { element.tabIndex = i + 1; });
    },

    // A button runs its handler after the page has drawn the window as busy
    // (the wait cursor, input blocked), so a long handler, as the batch
    // throw, shows the window busy while it runs, as on the desktop.
    runBusy(button) {
        if (this.busy)
            return;
        this.setBusy(true);
        let done = false;
        const run = () => {
            if (done)
                return;
            done = true;
            try {
                this.report(button.tpHandle, this.CLICKED);
            } finally {
                this.setBusy(false);
            }
        };
        requestAnimationFrame(() => setTimeout(run, 0));
        // A page that draws no frames (a hidden tab) still runs the handler.
        setTimeout(run, 100);
    },
    setBusy(on) {
        this.busy = on;
        document.documentElement.classList.toggle('tp-busy', on);
        if (on)
            document.documentElement.setAttribute('data-busy', 'true');
        else
            document.documentElement.removeAttribute('data-busy');
    },
    blockWhileBusy(event) {
        if (toolkitPage.busy) {
            event.preventDefault();
            event.stopImmediatePropagation();
        }
    },

    // The error box: a modal dialog with the stop icon, the message as plain
    // text and one OK button. A box asked for while one is open waits for it.
    showErrorBox(caption, message) {
        this.boxes.push([caption, message]);
        if (this.boxes.length === 1)
            this.openErrorBox();
    },
    openErrorBox() {
        const [caption, message] = this.boxes[0];
        const dialog = this.make('dialog', 'tp-errorbox');
        dialog.setAttribute('role', 'alertdialog');
        const title = this.make('div', 'tp-titlebar');
        title.id = 'tp-errorbox-caption';
        title.textContent = caption;
        const body = this.make('div', 'tp-errorbody');
        const icon = this.stopIcon();
        const text = this.make('p', 'tp-errortext');
        text.id = 'tp-errorbox-text';
        text.textContent = message;
        body.append(icon, text);
        const buttons = this.make('div', 'tp-errorbuttons');
        const ok = this.make('button', 'tp-button');
        ok.type = 'button';
        ok.textContent = 'OK';
        buttons.append(ok);
        dialog.append(title, body, buttons);
        dialog.setAttribute('aria-labelledby', title.id);
        dialog.setAttribute('aria-describedby', text.id);
        const previous = document.activeElement;
        const close = () => {
            if (!dialog.open)
                return;
            dialog.close();
            dialog.remove();
            if (previous && previous.isConnected && typeof previous.focus === 'function')
                previous.focus();
            this.boxes.shift();
            if (this.boxes.length > 0)
                this.openErrorBox();
        };
        ok.addEventListener('click', close);
        dialog.addEventListener('cancel', (event) => { event.preventDefault(); close(); });
        // A click beside the button leaves the focus on it; Enter anywhere in
        // the box confirms it, OK being its default button.
        dialog.addEventListener('mousedown', (event) => {
            if (event.target !== ok)
                event.preventDefault();
        });
        dialog.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && event.target !== ok) {
                event.preventDefault();
                close();
            }
        });
        document.body.append(dialog);
        dialog.showModal();
        ok.focus();
    },
    stopIcon() {
        const make = (tag, attributes) => {
            const element = document.createElementNS('http://www.w3.org/2000/svg', tag);
            for (const name of Object.keys(attributes))
                element.setAttribute(name, attributes[name]);
            return element;
        };
        const svg = make('svg', {'class': 'tp-stopicon', 'viewBox': '0 0 32 32', 'width': '32', 'height': '32',
                                 'aria-hidden': 'true'});
        svg.append(make('circle', {'cx': '16', 'cy': '16', 'r': '15', 'fill': '#d21f1f', 'stroke': '#8c0f0f'}),
                   make('path', {'d': 'M10 10 L22 22 M22 10 L10 22', 'stroke': '#ffffff', 'stroke-width': '3.5',
                                 'stroke-linecap': 'round'}));
        return svg;
    },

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
    // The decimal separator of the browser's language; "." where it has none
    // of one character.
    decimalSeparator() {
        try {
            const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
            const decimal = parts.find((p) => p.type === 'decimal');
            return decimal && decimal.value.length === 1 ? decimal.value : '.';
        } catch (e) {
            return '.';
        }
    },
};

for (const type of ['keydown', 'keypress', 'keyup', 'mousedown', 'mouseup', 'click', 'input'])
    document.addEventListener(type, toolkitPage.blockWhileBusy, true);
window.addEventListener('languagechange', () => _toolkit_web_language_changed());
