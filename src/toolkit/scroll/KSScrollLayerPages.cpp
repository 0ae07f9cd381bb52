// KSScrollLayer: counting, showing and loading pages.

#include "engine/actions/Action.h"
#include "toolkit/scroll/KSScrollLayer.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

/// A remainder of up to this part of a window gets no page of its own.
constexpr float PageTolerance = 0.05f;
/// A drag turns the page when it is longer than this.
constexpr float TurnDistance = 100;
constexpr float TurnSeconds = 0.3f;

}  // namespace

// With a window of 400, a length of 1210 is 3.025 windows and makes 3 pages, while 1240 is 3.1 and
// makes 4. The list goes back to page 0, and loadFirstPageOnce will show it again.
void KSScrollLayer::countPages()
{
    const bool hasPages = !m_items.empty() && m_contentLength > 0 && getWindowLength() > 0;
    const float windows = hasPages ? m_contentLength / getWindowLength() : 0;
    m_pageCount = std::floor(windows) + (windows - std::floor(windows) > PageTolerance ? 1.0f : 0.0f);
    m_currentPage = 0;
    m_firstPageLoaded = false;
}

float KSScrollLayer::getCurrentPage() const
{
    return m_paging ? m_currentPage : getPageFromPosition(along(getPosition()));
}

// In a horizontal list that starts at 0 with a window of 400, position -600 is page 1.5. Before
// the start the result is negative; from the page count on, it is the last page.
float KSScrollLayer::getPageFromPosition(float position) const
{
    if (m_pageCount == 0 || getWindowLength() <= 0)
        return 0;

    const float page = along(towardsLaterItems(along(m_firstPagePosition) - position)) / getWindowLength();
    return page >= m_pageCount ? m_pageCount - 1 : page;
}

// With a window of 400 and slots of 150 without spacing, page 1 runs from 400 to 799. Entry 2 ends
// at 450, with just 50 in the page, so entry 3 is the first, at 450 from the start. Entry 5 ends
// at 900 and is the last, though it is cut off.
KSScrollLayer::PageItems KSScrollLayer::getPageItems(float page) const
{
    const float pageStart = getWindowLength() * page;
    // One unit short, so that entries that fill the page count as full despite rounding.
    const float pageEnd = pageStart + getWindowLength() - 1;

    PageItems result;
    float withSpacing = 0;
    float withoutSpacing = 0;
    for (int index = 0; index < getItemCount() && !result.isFull; ++index) {
        const float length = along(getItem(index)->getSlot()) * getScaleAlong();
        withoutSpacing += length;
        if (result.firstIndex < 0 && withoutSpacing - pageStart > length / 2) {
            result.firstIndex = index;
            // The sum does not include this entry yet, so it is where the entry starts.
            result.position = along(m_firstPagePosition - towardsLaterItems(withSpacing));
        }
        withSpacing += length + m_itemSpacing * getScaleAlong();
        result.lastIndex = index;
        result.isFull = withSpacing >= pageEnd;
    }
    return result;
}

void KSScrollLayer::turnPage(float delta)
{
    // Makes both axes agree: a drag to the left is negative, and a drag upwards becomes so. Both
    // lead to the next page.
    const float towardsEarlierPages = along(towardsLaterItems(delta));
    if (towardsEarlierPages < -TurnDistance)
        showNextPage();
    else if (towardsEarlierPages > TurnDistance)
        showPrevPage();
    else
        showCurrPage(true);
}

void KSScrollLayer::showPage(float page, bool lazyAsync, bool animate)
{
    // The hooks called below may release the list.
    const RefPtr<Node> held = this;
    const float lastPage = std::max(m_pageCount - 1, 0.0f);
    // Of five pages, -1 becomes 0 when animated and 4 when not; 5 becomes 4 or 0.
    if (page < 0)
        page = m_animated ? 0 : lastPage;
    else if (page >= m_pageCount)
        page = m_animated ? lastPage : 0;

    // Stored before any hook runs, so that getCurrentPage already answers with the new page in a
    // paging list.
    const float previousPage = std::exchange(m_currentPage, page);
    m_firstPageLoaded = true;
    if (m_lazyLoading)
        lazyLoadPage(page, lazyAsync);

    const PageItems items = getPageItems(page);
    if (m_pageCount == 0 || items.firstIndex < 0) {
        doEventScrollStoped();
    } else if (m_animated && animate) {
        runScroll(glideTo(TurnSeconds, items.position));
    } else {
        // A settling action still running would move the list away from the position set here.
        stopActionByTag(ScrollTag);
        setPosition(withAlong(getPosition(), items.position));
        doEventScrollStoped();
    }

    // Showing the same page again moves the list back but reports no page change.
    if (page == previousPage)
        return;
    if (m_indicator)
        m_indicator->setSelectIndex(static_cast<int>(m_currentPage));
    if (const auto hook = m_onPageChange)
        hook(this, static_cast<int>(page), static_cast<int>(previousPage));
}

void KSScrollLayer::showLast(bool lazyAsync, bool animate)
{
    if (m_paging) {
        showPage(m_pageCount - 1, lazyAsync, animate);
        return;
    }

    stopActionByTag(ScrollTag);
    setPosition(getLastPagePosition());
    updateScrollPosition();
}

void KSScrollLayer::showPageAndHideOther(float page)
{
    const RefPtr<Node> held = this;
    showPage(page, m_lazyLoading, false);

    // showPage may have clamped or wrapped the number, so the page it stored is used.
    const PageItems shown = getPageItems(m_currentPage);
    hideItemsOutside(shown.firstIndex, shown.lastIndex);
}

void KSScrollLayer::loadFirstPageOnce(bool lazyAsync, bool animate)
{
    if (!m_firstPageLoaded)
        showPage(m_currentPage, lazyAsync, animate);
}

void KSScrollLayer::lazyLoadPage(float page, bool async)
{
    // For page 2 of 5, this spans from the first entry of page 1 to the last of page 3. In an
    // empty list the last index is -1, and the loop does not run.
    const int firstIndex = std::max(getPageItems(std::max(page - 1, 0.0f)).firstIndex, 0);
    const int lastIndex = getPageItems(page + 1 < m_pageCount ? page + 1 : page).lastIndex;
    for (int index = firstIndex; index <= lastIndex; ++index) {
        getItem(index)->getContentBase()->loadSpriteTexture(async);
        getItem(index)->getContentNode()->setVisible(true);
    }
    hideItemsOutside(firstIndex, lastIndex);
}

void KSScrollLayer::hideItemsOutside(int firstIndex, int lastIndex)
{
    for (int index = 0; index < getItemCount(); ++index) {
        if (index < firstIndex || index > lastIndex)
            getItem(index)->getContentNode()->setVisible(false);
    }
}

void KSScrollLayer::setPageChangedTrackbar(KSTrackBar* indicator)
{
    m_indicator = indicator;
    if (!indicator)
        return;

    // setCount rebuilds the dots and makes a selection of its own, so the list's page has to be
    // set after it. The count is read here only: set the indicator again after building the list
    // anew.
    indicator->setCount(static_cast<int>(m_pageCount));
    indicator->setSelectIndex(static_cast<int>(m_currentPage));
    indicator->setVisible(m_pageCount > 1);
}

}  // namespace tavro
