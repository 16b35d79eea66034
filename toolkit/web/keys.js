// The keyboard and the busy state: the Tab key walks the window's tab
// sequence as the model hands it, a button's handler runs while the window
// is drawn busy, and no input reaches the page meanwhile.
Object.assign(toolkitPage, {
    busy: false,

    // The Tab key walks the window's tab sequence, skipping what takes no
    // input now, and wraps around at either end.
    windowKey(client, event) {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault();
        const sequence = client.tpSequence.filter((e, i) => client.tpTakesInput[i]);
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
    // The model's tab sequence, and whether each control takes input now.
    setTabSequence(client, handles, takesInput) {
        client.tpSequence = handles.map((h) => this.elements[h]);
        client.tpTakesInput = takesInput;
        this.setWindowEntry(client);
    },
    // The browser's own Tab key, which brings the focus into the page from
    // outside, finds one control of a window: the one with the focus, or the
    // one that had it last, or the first that takes input, as a desktop
    // window gets its focus back. Inside, the window's Tab key walks on.
    setWindowEntry(client, focused) {
        const sequence = client.tpSequence.filter((e, i) => client.tpTakesInput[i]);
        if (sequence.includes(focused))
            client.tpEntry = focused;
        const entry = sequence.includes(client.tpEntry) ? client.tpEntry : sequence[0];
        client.tpSequence.forEach((element) => { element.tabIndex = element === entry ? 0 : -1; });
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
});

document.addEventListener('focusin', (event) => {
    const client = event.target.closest && event.target.closest('.tp-client');
    if (client && client.tpSequence)
        toolkitPage.setWindowEntry(client, event.target);
}, true);
for (const type of ['keydown', 'keypress', 'keyup', 'mousedown', 'mouseup', 'click', 'input'])
    document.addEventListener(type, toolkitPage.blockWhileBusy, true);
