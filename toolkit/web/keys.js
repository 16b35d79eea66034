// The keyboard and the busy state: the Tab key walks the window's tab
// sequence as the model hands it, a click's handler runs while the window
// is drawn busy, and no input reaches the page meanwhile.
Object.assign(toolkitPage, {
    busy: false,

    // The Tab key goes to the model, which walks the window's tab sequence
    // and gives the focus on.
    windowKey(client, event) {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault();
        this.report(client.tpHandle, event.shiftKey ? this.BACK_TAB : this.TAB);
    },
    // The model's tab sequence: its controls are the ones the focus may
    // reach, the others (labels, the window itself) only by a click. The
    // order is the model's, by windowKey.
    setTabSequence(client, handles) {
        handles.forEach((h) => { this.elements[h].tabIndex = 0; });
    },

    // A click is reported, and so its handler runs, after the page has drawn
    // the window as busy (the wait cursor, input blocked), so a long handler,
    // as the batch throw, shows the window busy while it runs, as on the
    // desktop.
    runBusy(element) {
        if (this.busy)
            return;
        this.setBusy(true);
        let done = false;
        const run = () => {
            if (done)
                return;
            done = true;
            try {
                this.report(element.tpHandle, this.CLICKED);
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
});

for (const type of ['keydown', 'keypress', 'keyup', 'mousedown', 'mouseup', 'click', 'input'])
    document.addEventListener(type, toolkitPage.blockWhileBusy, true);
