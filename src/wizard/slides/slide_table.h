/*
 * Defines the row that describes a slide, the template that fills one in, and the functions
 * through which the topics hand over their rows. A topic returns its rows made with EntryFor, and
 * the slide manager calls these functions to build its table.
 */
#pragma once

#include "wizard/engine/slide_page.h"

// A row of the slide table. Each topic keeps its slides, and their rows, in a file of its own.
struct SlideEntry {
    int number;
    int defaultNext;
    std::unique_ptr<CWizardSlidePage> (*create)(CWizardYKF34& owner, int number, int next);
};

using SlideEntries = std::vector<SlideEntry>;

template <typename Slide>
SlideEntry EntryFor(int number, int defaultNext)
{
    // The lambda captures nothing, which lets it become the plain function pointer in SlideEntry.
    // Slide must therefore be constructible from owner, number and next, as the slides are by
    // inheriting their base's constructors.
    return {number, defaultNext, [](CWizardYKF34& owner, int own, int next) -> std::unique_ptr<CWizardSlidePage> {
                return std::make_unique<Slide>(owner, own, next);
            }};
}

SlideEntries StartSlides();
SlideEntries MainMenuSlides();
SlideEntries DeviceListSlides();
SlideEntries AppearanceSlides();
SlideEntries BrandAndModelSlides();
SlideEntries CodeSearchSlides();
SlideEntries ButtonTestSlides();
SlideEntries ActivityListSlides();
SlideEntries ActivityMacroSlides();
SlideEntries FavoritesSlides();
SlideEntries PowerSlides();
SlideEntries InputSlides();
SlideEntries InputTestSlides();
SlideEntries TuneUpMenuSlides();
SlideEntries ButtonEditorSlides();
SlideEntries ActivityStepSlides();
SlideEntries ReportSlides();
SlideEntries RemoteSettingsSlides();
SlideEntries SlideshowSlides();
