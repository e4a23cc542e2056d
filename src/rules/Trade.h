#pragma once

#include <string>

namespace korv::rules {

/// The state of one negotiation at the counter; never saved.
class Trade {
public:
    /// The customer accepted; the trade closes at Offer().
    bool Deal() const { return deal; }
    void SetDeal(bool v) { deal = v; }
    /// Over without a deal: the customer walked away or caught a fake.
    bool NoDeal() const { return noDeal; }
    void SetNoDeal(bool v) { noDeal = v; }
    /// The buyer found that the item he wants is a fake.
    bool IdentifiedAsFake() const { return identifiedAsFake; }
    void SetIdentifiedAsFake(bool v) { identifiedAsFake = v; }
    /// The customer's current price is his final one.
    bool LastCall() const { return lastCall; }
    void SetLastCall(bool v) { lastCall = v; }
    /// The customer's current price; -1 while he has named none.
    int Offer() const { return offer; }
    void SetOffer(int v) { offer = v; }
    /// The player's last counter-offer; -1 before the first.
    int PcOffer() const { return pcOffer; }
    void SetPcOffer(int v) { pcOffer = v; }
    /// Counter-offers received.
    int OfferCount() const { return offerCount; }
    void SetOfferCount(int v) { offerCount = v; }
    /// The player's last counter-offer lies beyond the customer's threshold price.
    bool WtfAreUKiddingMe() const { return wtfAreUKiddingMe; }
    void SetWtfAreUKiddingMe(bool v) { wtfAreUKiddingMe = v; }

    std::string ToString() const;

private:
    bool deal = false;
    bool noDeal = false;
    bool identifiedAsFake = false;
    bool lastCall = false;
    int offer = -1;
    int pcOffer = -1;
    int offerCount = 0;
    bool wtfAreUKiddingMe = false;
};

}  // namespace korv::rules
