// The window, and what every control's element shares: what the C++ peers
// set on them (dom.cpp, one call each). Each control kind's own element and
// setters stand in its peer (<kind>peer.cpp). An element draws what it is
// told: the model keeps the state.
Object.assign(toolkitPage, {
    createWindow() {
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
        return this.add(client);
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
    setVisible(element, on) { (element.tpOuter || element).classList.toggle('tp-hidden', !on); },
    hasFocus(element) { return document.activeElement === element; },
    // Whether the focus is on one of the window's controls.
    holdsFocus(client) {
        const active = document.activeElement;
        return active !== client && client.contains(active);
    },

    setValue(field, text) { field.value = text; },

    setEnabled(element, on) {
        if (element.tpOuter)
            element.tpOuter.classList.toggle('tp-disabled', !on);
        if ('disabled' in element && element.tagName !== 'DIV')
            element.disabled = !on;
        else
            element.setAttribute('aria-disabled', on ? 'false' : 'true');
        element.classList.toggle('tp-disabled', !on);
    },
    // The text of a window's title bar, or of an element's own text part
    // (tpText) where it has one.
    setCaption(element, caption) {
        if (element.tpTitle)
            element.tpTitle.textContent = caption;
        else if (element.tpText)
            element.tpText.textContent = caption;
        else
            element.textContent = caption;
    },

    setWindowColor(client, white) { client.classList.toggle('tp-windowcolor', white); },
    // The classic dialog font is drawn by the page's own stand-in, Liberation
    // Sans narrowed to the classic font's widths (the page's @font-face), the
    // head of the page's font stack (setPageFont).
    setFont(client, family, pixels, classic) {
        const standIn = 'var(--tp-font-stack)';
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
