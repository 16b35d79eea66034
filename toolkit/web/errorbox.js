// The error box: a modal dialog with the stop icon, the message as plain
// text and one OK button.
Object.assign(toolkitPage, {
    boxes: [],

    // A box asked for while one is open waits for it.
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
});
