// The error box: a modal dialog with the stop icon, the message as plain
// text and one OK button.
Object.assign(toolkitPage, {
    boxes: [],
    openBox: null,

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
        const ok = this.make('button', 'tp-control tp-push');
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
            this.openBox = null;
            if (previous && previous.isConnected && typeof previous.focus === 'function')
                previous.focus();
            this.boxes.shift();
            if (this.boxes.length > 0)
                this.openErrorBox();
        };
        ok.addEventListener('click', close);
        dialog.addEventListener('cancel', (event) => { event.preventDefault(); close(); });
        // A click beside the button leaves the focus on it.
        dialog.addEventListener('mousedown', (event) => {
            if (event.target !== ok)
                event.preventDefault();
        });
        this.desktop().append(dialog);
        dialog.showModal();
        this.openBox = {dialog, ok, close};
        ok.focus();
    },
    // While a box is open it keeps the keyboard, as the desktop's box does:
    // Tab and Shift+Tab stay on OK, its only button, and Enter, Space and
    // Escape confirm it wherever the focus went (OK itself takes Enter and
    // Space as any button does). A focus that leaves the box comes back.
    errorBoxKey(event) {
        const box = this.openBox;
        if (!box || !box.dialog.open)
            return;
        const confirms = event.key === 'Enter' || event.key === ' ' || event.key === 'Escape';
        if (event.key === 'Tab') {
            event.preventDefault();
            box.ok.focus();
        } else if (confirms && (event.target !== box.ok || event.key === 'Escape')) {
            event.preventDefault();
            event.stopPropagation();
            if (!event.repeat)
                box.close();
        }
    },
    errorBoxFocus(event) {
        const box = this.openBox;
        if (box && box.dialog.open && !box.dialog.contains(event.target))
            box.ok.focus();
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

document.addEventListener('keydown', (event) => toolkitPage.errorBoxKey(event), true);
document.addEventListener('focusin', (event) => toolkitPage.errorBoxFocus(event), true);
