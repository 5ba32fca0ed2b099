/*
 * Keeps replacement behaviour by slide number: SetCustomSlide fills the test-decision entry alone,
 * so Find gives null for other slides.
 */
#include "wizard/engine/custom_slides.h"

#include "wizard/engine/slide_numbers.h"

void CCustomSlides::SetCustomSlide(std::unique_ptr<CCustomSlide> custom)
{
    m_slides[slide::kTestDecision] = std::move(custom);
}

CCustomSlides::CCustomSlide* CCustomSlides::Find(int slide) const
{
    const auto found = m_slides.find(slide);
    return found == m_slides.end() ? nullptr : found->second.get();
}
