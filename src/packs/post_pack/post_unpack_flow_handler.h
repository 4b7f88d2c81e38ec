#pragma once

#include <deque>

class CardPackData;

/// Decides what follows a pack once its reveal has ended: back into the promo box for a box's pack, the offer to buy
/// the next pack with Money early in a pool, the offer to put a new card into the battle deck, the next pack of a
/// multi-pack reward, then the pool unlock, the super-pack video, the Money offer or the free-pack video; failing
/// all of them, the next state. Every step that shows an offer first saves the phase `BinderGame`, so a restart
/// while it is on screen continues in the album.
///
/// A promo box's pack has finished its box item already, in the frame that committed the pack (the promo box hears
/// the commit), so a quit on the level-up popup that follows can neither lose the item nor finish it twice; the
/// completion `EndGame` reports is then only acknowledged. The queue of packs in a row lives in memory only: the
/// collection's queue of granted packs keeps the copies not yet opened. Main thread only.
class PostUnpackFlowHandler {
public:
    PostUnpackFlowHandler() = delete;

    /// The decision after a pack. Called once the reveal has ended (after the level-up popup, if any), and again by
    /// the deck offer when it is done.
    static void EndGame();
    /// Promo box in progress, else the album while new cards wait to be sleeved, else the shop; with a camera move.
    static void GoToNextState();
    /// Queues a pack to open in a row after the current one.
    static void EnqueueCardPack(CardPackData& pack);

    static const std::deque<CardPackData*>& PacksQueue() { return _packsQueue; }
    /// Forgets the queue, as a new run starts with none.
    static void Reset() { _packsQueue.clear(); }

private:
    static bool TryHandleMoneyPurchase();
    static bool TryFreePackVideo();
    static bool OpenQueuedPack();
    static bool ShowNextPackOffer(bool hasMoneyToBuyNext);

    static inline std::deque<CardPackData*> _packsQueue;
};
