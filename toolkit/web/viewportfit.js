// Fits the page's windows to a small screen (a phone, a small tablet): where
// the browser's viewport is narrower or lower than a window with its frame
// and caption, the window is drawn scaled down as a whole, its proportions
// and every control's place kept, so that it lies wholly on the screen. It is
// never drawn larger than its own size. The window keeps its own coordinates;
// only its picture is scaled (a CSS transform), and the page takes only the
// room of that picture, so nothing scrolls sideways.
//
// A new viewport size or orientation fits the windows again. The on-screen
// keyboard is not a new size: while a field of a window has the focus on a
// touch screen and only the viewport's height shrank, the scale stays and the
// field is scrolled into view instead, so that the window does not shrink
// under the user's finger. Pinch-zoom is left to the browser: it changes the
// visual viewport, which is not what a window is fitted to.
var toolkitViewportFit = {
    frames: new Set(),

    // dom.cpp calls this when a window is shown.
    track(frame) {
        if (!this.frames.has(frame)) {
            this.frames.add(frame);
            // A window whose own size changes, or that is shown after being hidden.
            new ResizeObserver(() => this.fit(frame)).observe(frame);
        }
        this.fit(frame);
    },

    // The room the page gives a window: the layout viewport, less the page's margin.
    room() {
        const root = document.documentElement;
        const body = getComputedStyle(document.body);
        return {
            width: root.clientWidth - parseFloat(body.paddingLeft) - parseFloat(body.paddingRight),
            height: root.clientHeight - parseFloat(body.paddingTop) - parseFloat(body.paddingBottom),
        };
    },

    typingIn(frame) {
        const active = document.activeElement;
        return !!active && frame.contains(active) && (active.tagName === 'INPUT' || active.tagName === 'TEXTAREA')
            && matchMedia('(pointer: coarse)').matches;
    },

    fit(frame) {
        // A scroll bar that came or went with the new scale changes the room:
        // a second pass settles it.
        for (let pass = 0; pass < 2; pass++) {
            const width = frame.offsetWidth;
            const height = frame.offsetHeight;
            if (!frame.isConnected || width === 0 || height === 0)
                return;
            const room = this.room();
            const last = frame.tpFitRoom;
            let scale = Math.min(1, room.width / width, room.height / height);
            const keyboard = last && this.typingIn(frame) && room.width === last.width && room.height < last.height;
            if (keyboard)
                scale = frame.tpFitScale;
            else
                frame.tpFitRoom = room;
            this.apply(frame, width, height, scale);
            if (keyboard) {
                this.revealFocus();
                return;
            }
            const now = this.room();
            if (now.width === room.width && now.height === room.height)
                return;
        }
    },

    apply(frame, width, height, scale) {
        frame.tpFitScale = scale;
        const fitted = scale < 1;
        frame.classList.toggle('tp-fitted', fitted);
        // The transform leaves the window's layout box at its own size; the
        // negative margins give back what the picture does not take.
        frame.style.transform = fitted ? 'scale(' + scale + ')' : '';
        frame.style.marginRight = fitted ? -(width * (1 - scale)) + 'px' : '';
        frame.style.marginBottom = fitted ? -(height * (1 - scale)) + 'px' : '';
    },

    fitAll() {
        for (const frame of this.frames)
            this.fit(frame);
    },

    // The field being typed in stays in sight when the keyboard covers part of the screen.
    revealFocus() {
        for (const frame of this.frames) {
            if (this.typingIn(frame)) {
                document.activeElement.scrollIntoView({block: 'nearest', inline: 'nearest'});
                return;
            }
        }
    },
};

window.addEventListener('resize', () => toolkitViewportFit.fitAll());
// The keyboard may cover the page without resizing it (the visual viewport
// alone grows lower); a pinch-zoom, which changes the visual viewport's
// scale, moves nothing.
if (window.visualViewport) {
    let seen = {scale: visualViewport.scale, height: visualViewport.height};
    visualViewport.addEventListener('resize', () => {
        const now = {scale: visualViewport.scale, height: visualViewport.height};
        if (now.scale === seen.scale && now.height < seen.height)
            toolkitViewportFit.revealFocus();
        seen = now;
    });
}
