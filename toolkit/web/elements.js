// The elements that draw the toolkit's controls, and what the C++ peers set
// on them (dom.cpp, one call each). An element draws what it is told: the
// model keeps the state.
Object.assign(toolkitPage, {
    create(kind) {
        const make = this['create_' + kind];
        const element = make.call(this);
        const handle = this.add(element);
        element.tpHandle = handle;
        return handle;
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
        edit.addEventListener('input', () => this.report(edit.tpHandle, this.EDITED));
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
        memo.addEventListener('input', () => this.report(memo.tpHandle, this.EDITED));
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

    setId(element, id) { element.id = id; },
    append(element, parent) { parent.append(element.tpOuter || element); },
    // A window's bounds size its frame; a control's place it on its parent.
    setBounds(element, left, top, width, height) {
        if (element.tpOuter) {
            element.tpOuter.style.width = width + 'px';
            element.tpOuter.style.height = height + 'px';
            return;
        }
        element.style.left = left + 'px';
        element.style.top = top + 'px';
        element.style.width = width + 'px';
        element.style.height = height + 'px';
    },
    // A label takes at least its described size and grows to its text.
    setLabelBounds(label, left, top, width, height) {
        this.setBounds(label, left, top, width, height);
        label.style.width = 'auto';
        label.style.height = 'auto';
        label.style.minWidth = width + 'px';
        label.style.minHeight = height + 'px';
    },
    setVisible(element, on) { (element.tpOuter || element).classList.toggle('tp-hidden', !on); },
    hasFocus(element) { return document.activeElement === element; },
    // Whether the focus is on one of the window's controls.
    holdsFocus(client) {
        const active = document.activeElement;
        return active !== client && client.contains(active);
    },
    setLabelTarget(label, control) { label.htmlFor = control.id; },
    isChecked(box) { return box.getAttribute('aria-checked') === 'true'; },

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
    setCaption(element, caption) {
        if (element.tpTitle)
            element.tpTitle.textContent = caption;
        else if (element.tpText)
            element.tpText.textContent = caption;
        else
            element.textContent = caption;
    },

    setScrollBars(memo, horizontal, vertical) {
        memo.style.overflowX = horizontal ? 'scroll' : 'hidden';
        memo.style.overflowY = vertical ? 'scroll' : 'hidden';
        memo.wrap = horizontal ? 'off' : 'soft';
    },
    setWindowColor(client, white) { client.classList.toggle('tp-windowcolor', white); },
    // The classic dialog font is drawn by the page's own stand-in, Liberation
    // Sans narrowed to the classic font's widths (the page's @font-face).
    setFont(client, family, pixels, classic) {
        const standIn = "'TP Dialog', 'Liberation Sans', Arial, sans-serif";
        const frame = client.tpOuter;
        frame.style.fontFamily = classic ? standIn : JSON.stringify(family) + ', ' + standIn;
        frame.style.fontSize = Math.abs(pixels) + 'px';
    },
    showWindow(client) {
        const frame = client.tpOuter;
        if (!frame.isConnected)
            this.desktop().append(frame);
        frame.classList.remove('tp-hidden');
        toolkitViewportFit.track(frame);
    },
});
