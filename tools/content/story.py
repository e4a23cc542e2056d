# The story: seven recurrent characters and their encounters, with the English texts.
#
# E(id, character, note, priority, frequency, conditions, dialogues): the first dialogue starts.
# D(name, balloon text, choices); C(label, next dialogue name or None to end, effect, value,
# condition, condition value, later). A label of None marks the brainwash answer, which the balloon
# labels itself; a later answer was added after release and is numbered after all the others.
#
# Officer Quill: a by-the-book policeman who learns to trust the player.
# Benno the Spoon and Don Scarpadoro: a protection racket that grows into a trade in fakes and
# ends with the Don in a cell, bought off, or at peace after his revenge.
# Agent Venn: the art-crimes agent who has hunted the Don for eleven years.
# Randal: an old collector looking for an heir worthy of his Cabinet, one test at a time.
# Teodoro: a travelling trader whose truck breaks down before his daughter's wedding.
# Mr. Success: a tycoon who wants the street for his Galleria and ends up admiring the shop.
#
# Costs are level cash while the cash test reads the plain amount: an answer that pays asks for 45
# times its base cost, what it costs a grandmaster, so that no answer takes more than the player has.
# When the answer is tested on something else (luck, a half-empty shop), every answer that leads to
# its step asks for the cash instead. The mafia's fake costs half of whatever copy the van holds, so its
# buyer asks for half of the dearest copy the catalogue allows.


def C(label, nxt=None, eff="NONE", ev="", cond="NONE", cv="", later=False):
    return dict(label=label, next=nxt, effect=eff, effectValue=str(ev), cond=cond, condValue=str(cv),
                later=later)


def D(name, text, choices):
    return dict(name=name, text=text, choices=choices)


def E(eid, npc, note, prio, freq, conds, dialogues):
    return dict(id=eid, npc=npc, note=note, priority=prio, frequency=freq, conds=conds, dialogues=dialogues)


def BRAINWASH(nxt):
    return C(None, nxt, "CONSUME_BRAINWASH", "", "HAS_BRAINWASHER_POWER")


NPC_NAMES = {
    "POLICEMAN": "Officer Quill",
    "SPECIAL_AGENT": "Agent Venn",
    "MEXICAN_GUY": "Teodoro",
    "MAFIA_GUY": "Benno the Spoon",
    "MAFIA_BOSS": "Don Scarpadoro",
    "RANDAL": "Randal",
    "MRSUCCESS": "Mr. Success",
}

ENCOUNTERS = [
E(1, "POLICEMAN", "Police, first visit", False, 10, [("DAY_PASSED", 5)], [
    D("start", "Good morning. Officer Nestor Quill, harbour precinct. New shop, new faces... Mind if I have a look at your purchase register?", [
        C("Of course, officer. Here it is.", "ok"),
        C("I'm busy. Come back another day.", "rude")]),
    D("ok", "Neat handwriting, prices that make sense. Good. I like shops that keep their books in order. We'll get along, you and I.", [
        C("Always happy to help the police.", None, "OUTCOME", "POLICE1_OK")]),
    D("rude", "As you wish. But a shop that hides its register gets a second visit, sooner than you'd like.", [
        C("We'll see.", None, "RESET_ENCOUNTER", 1),
        C("Sorry, that was rude. Here's the register.", "ok")]),
]),
E(2, "POLICEMAN", "Police benevolent fund", False, 10, [("OUTCOME", "POLICE1_OK"), ("DAY_PASSED", 20)], [
    D("start", "Quill again. Every year the precinct holds a ball for the police benevolent fund: widows, orphans, a new roof for the station. The shops of the street usually give something.", [
        C("Count me in.", "paid", "LOSE_LEVEL_CASH", 300, "HAS_CASH", 13500),
        C("Is that a request or an order?", "order"),
        C("Times are hard, I can't.", None, "OUTCOME", "POLICE2_NOT_PAID")]),
    D("paid", "Generous! Your name will be read out at the ball. The precinct doesn't forget its friends.", [
        C("Enjoy the dance, officer.", None, "OUTCOME", "POLICE2_PAID")]),
    D("order", "A request, of course. Purely voluntary. Though I do notice who volunteers.", [
        C("Then I volunteer.", "paid", "LOSE_LEVEL_CASH", 300, "HAS_CASH", 13500),
        C("Then I'll keep my money.", None, "OUTCOME", "POLICE2_NOT_PAID")]),
]),
E(3, "POLICEMAN", "A complaint about a fake", False, 10, [("ENCOUNTER", 2), ("DAY_PASSED", 35)], [
    D("start", "Bad news. A customer swears you sold him a fake and has filed a complaint. If it reaches a court, your licence is at risk.", [
        C("I gave to the fund, remember? Surely this can be settled.", "fund", cond="OUTCOME", cv="POLICE2_PAID"),
        C("Let me prove the piece was genuine.", "proof", cond="HAS_COMPETENCE", cv=5),
        C("What are my options?", "options")]),
    D("fund", "The fund remembers, yes. A small fine, and the file gets lost in a drawer. Only this once.", [
        C("Fair enough.", "closed", "LOSE_LEVEL_CASH", 200, "HAS_CASH", 9000),
        C("I can't pay even that today.", "options", later=True)]),
    D("proof", "The maker's marks, the right screws, the right wear... You know your trade. The complaint falls apart; I'll tell him myself.", [
        C("Thank you, officer.", "cleared", "CHANGE_REPUTATION", 5)]),
    D("cleared", "Consider it dismissed. I'll write that you defended yourself better than any lawyer.", [
        C("Glad it's over.", None, "OUTCOME", "POLICE3_LAWYER")]),
    D("options", "Two ways. Hire a lawyer and fight it, which costs. Or pay the fine and close the file today.", [
        C("Call a lawyer.", "lawyer", "LOSE_LEVEL_CASH", 800, "HAS_CASH", 36000),
        C("I'll pay the fine.", "closed", "LOSE_LEVEL_CASH", 500, "HAS_CASH", 22500),
        C("I have no money for either.", "seized")]),
    D("lawyer", "Your lawyer tore the complaint to pieces in ten minutes, and the man withdrew it. Between us, I never believed him.", [
        C("Justice is served.", None, "OUTCOME", "POLICE3_LAWYER")]),
    D("seized", "Then I must take something as a guarantee. Your finest piece goes to the evidence room until the fine is covered.", [
        C("Take it, then.", "closed", "LOSE_MOST_VALUABLE_ITEM")]),
    D("closed", "The file is closed. Keep your shelves clean, friend.", [
        C("I will.", None, "OUTCOME", "POLICE3_PAID")]),
]),
E(4, "POLICEMAN", "The real forger caught", False, 10, [("ENCOUNTER", 3), ("REPUTATION_MIN", "HONEST"), ("HAS_NO_FAKES", "TRUE"), ("DAY_PASSED", 50)], [
    D("start", "Remember that complaint? We caught the real forger last night. He sold fakes all over the harbour and blamed honest shops for them.", [
        C("So my name is clean?", "medal")]),
    D("medal", "Cleaner than mine. The captain wants to commend you: a shop with no fakes on its shelves is rare these days.", [
        C("I accept, with pleasure.", "friend", "CHANGE_REPUTATION", 10),
        C("No need for ceremonies.", "friend", cond="ALWAYS")]),
    D("friend", "From now on, if anyone gives you trouble, you call me. That's a promise.", [
        C("Thank you, Nestor.", None, "OUTCOME", "POLICE4_OK")]),
]),
E(5, "POLICEMAN", "Amnesty for fakes", False, 8, [("OUTCOME", "POLICE1_OK"), ("HAS_FAKES", "TRUE"), ("DAY_PASSED", 25)], [
    D("start", "Quill here, unofficially. The precinct runs a quiet amnesty: shops hand in the fakes they know about, and we pay half their value. No questions asked.", [
        C("Take them all.", "thanks", "LOSE_FAKES_FOR_CASH"),
        C("What fakes? I don't know what you mean.", "denied")]),
    D("thanks", "Wise choice. Fewer fakes around means fewer complaints on my desk.", [
        C("Glad to clean up.", None, "OUTCOME", "POLICE_FAKE_AGREEMENT_OK")]),
    D("denied", "Of course. Just remember that the amnesty won't last forever, and my memory will.", [
        C("I'll remember.", "bye", "CHANGE_REPUTATION", -5)]),
    D("bye", "Good day, then.", [
        C("Good day, officer.", None, "OUTCOME", "POLICE_FAKE_AGREEMENT_KO")]),
]),
E(6, "MAFIA_GUY", "Protection offer", False, 10, [("DAY_PASSED", 12), ("NOT_OUTCOME", "MAFIA1_OK")], [
    D("start", "Nice little shop. Lots of glass. Glass breaks easy, you know? Name's Benno, folks call me the Spoon. For a small monthly fee, nothing breaks.", [
        C("How much?", "price"),
        BRAINWASH("confused"),
        C("Convince him he's in the wrong shop.", "wrongshop", cond="HAS_CHARISMA", cv=6)]),
    D("price", "For you, a special price. Pay now and you're under the protection of my boss, Don Scarpadoro.", [
        C("Fine, I'll pay.", "paid", "LOSE_LEVEL_CASH", 500, "HAS_CASH", 22500),
        C("Get out of my shop.", "refused", "RESOLVE_MAFIA1_KO")]),
    D("paid", "Smart. Nobody touches this place now. I'll be back when it's time to renew.", [
        C("I'm sure you will.", None, "OUTCOME", "MAFIA1_OK")]),
    D("confused", "I... what was I saying? Why am I holding a spoon? Forget it. I'll come back when I remember.", [
        C("Have a nice day, Benno.", None, "RESET_ENCOUNTER", 6)]),
    D("wrongshop", "Wait, this isn't the pawnshop on Canal Street? My mistake. No hard feelings, eh? I'll come back some other time.", [
        C("No hurry.", None, "RESET_ENCOUNTER", 6)]),
    D("refused", "Big mistake, friend. The Don doesn't like the word no. You'll hear from him.", [
        C("Let him come.")]),
]),
E(7, "MAFIA_BOSS", "The Don's first visit", True, 10, [("OUTCOME", "MAFIA_BOSS1"), ("NOT_OUTCOME", "MAFIA1_OK")], [
    D("start", "So you are the one who threw my Benno out. Aurelio Scarpadoro. I collect beautiful things, and I collect debts. Yours is overdue.", [
        C("I'll pay. Here.", "paid", "LOSE_LEVEL_CASH", 800, "HAS_CASH", 36000),
        BRAINWASH("dazed"),
        C("I don't pay thieves.", "thieves")]),
    D("paid", "Manners, at last. Benno will pass by for the next instalments.", [
        C("Understood.", None, "OUTCOME", "MAFIA1_OK")]),
    D("dazed", "Ah, but you have already paid, of course. How could I forget? My compliments on the coffee.", [
        C("Anytime, Don.", None, "OUTCOME", "MAFIA1_OK")]),
    D("thieves", "Thieves? My men only take what is owed. Your most precious piece, for example.", [
        C("You'll regret this.", "again", "LOSE_MOST_VALUABLE_ITEM")]),
    D("again", "Benno will come back to ask nicely one more time. Think about your answer.", [
        C("Get out.", None, "RESET_ENCOUNTER", 6)]),
]),
E(8, "MAFIA_BOSS", "The Don's second visit", True, 10, [("OUTCOME", "MAFIA_BOSS2"), ("NOT_OUTCOME", "MAFIA1_OK")], [
    D("start", "Twice you have said no to my Benno. My patience is like fine porcelain, dear friend: beautiful, and very fragile.", [
        C("All right, you win.", "paid", "LOSE_LEVEL_CASH", 1500, "HAS_CASH", 67500),
        C("Still no.", "souvenirs")]),
    D("paid", "Wisdom comes late, but it comes. Welcome under the family's protection.", [
        C("Lucky me.", None, "OUTCOME", "MAFIA1_OK")]),
    D("souvenirs", "Then my boys will help themselves to a few souvenirs. Three should be enough to make my point.", [
        C("Take them and go.", "warning", "LOSE_ITEM", 3)]),
    D("warning", "Benno will knock once more. The third time, I come in person, and I will not be so kind.", [
        C("I'm not afraid of you.", None, "RESET_ENCOUNTER", 6)]),
]),
E(9, "MAFIA_BOSS", "The Don's ultimatum", True, 10, [("OUTCOME", "MAFIA_BOSS3"), ("NOT_OUTCOME", "MAFIA1_OK")], [
    D("start", "Three refusals. Nobody in this city has refused me three times. So, my last offer: pay what you owe, with interest, or become my enemy.", [
        C("I'll pay everything.", "paid", "LOSE_LEVEL_CASH", 2500, "HAS_CASH", 112500),
        C("Then I'm your enemy.", "enemy")]),
    D("paid", "Everything, with interest. You are now the best protected shop in the city. Don't make me regret my generosity.", [
        C("Our business is done.", None, "RESOLVE_MAFIA_BOSS3_PAID")]),
    D("enemy", "Brave words. The whole street heard them. They will admire you... for a while. Then I will come back, and we shall see.", [
        C("I'll be waiting.", None, "RESOLVE_MAFIA_BOSS_DENIAL", 10)]),
]),
E(10, "MAFIA_GUY", "Collection day", False, 10, [("OUTCOME", "MAFIA1_OK"), ("NOT_OUTCOME", "FIGHT_DA_BOSS"), ("DAY_PASSED", 25)], [
    D("start", "Benno here, with my little notebook. Time for your protection fee. See? Not one broken window this month.", [
        C("Here's your money.", "paid", "LOSE_LEVEL_CASH", 500, "HAS_CASH", 22500),
        BRAINWASH("forgot"),
        C("I'm done paying you.", "done")]),
    D("paid", "A pleasure doing business. See you next time.", [
        C("Can't wait.", None, "RESET_ENCOUNTER", 10)]),
    D("forgot", "Wait... you paid me yesterday, didn't you? It's all here in the notebook. Somewhere. See you next month.", [
        C("See you, Benno.", None, "RESET_ENCOUNTER", 10)]),
    D("done", "Done? Nobody is done with the Don. Without protection, accidents happen. Lots of glass in here, remember?", [
        C("I'll take my chances.", None, "RESOLVE_MAFIA_NO_MORE_PROTECTION")]),
]),
E(11, "MAFIA_GUY", "The accident", False, 10, [("OUTCOME", "NO_MORE_MAFIA_PROTECTION"), ("NOT_OUTCOME", "BOSS_IN_JAIL")], [
    D("start", "Terrible thing. Somebody threw a brick through your window last night. Lucky I'm here to offer my protection again, eh?", [
        C("Fine. Put me back on your list.", "back", "LOSE_LEVEL_CASH", 700, "HAS_CASH", 31500),
        C("Officer Quill is a friend of mine. Shall I call him?", "quill", cond="OUTCOME", cv="POLICE4_OK"),
        C("Not a cent.", "more")]),
    D("back", "Wise. I'll tell the Don you're family again.", [
        C("Whatever you say.", "glazier", "REMOVE_OUTCOME", "NO_MORE_MAFIA_PROTECTION")]),
    D("glazier", "The glazier is on his way. On the house.", [
        C("How kind.", "renew", "OUTCOME", "MAFIA1_OK")]),
    D("renew", "See you on collection day.", [
        C("Of course.", None, "RESET_ENCOUNTER", 10)]),
    D("quill", "Quill? The one with the commendation? No need, no need. I was just leaving. Forget I was here.", [
        C("Already forgotten.", None, "CHANGE_REPUTATION", 5)]),
    D("more", "Then more accidents will happen. Starting with these two pretty things.", [
        C("Get out!", None, "LOSE_ITEM", 2)]),
]),
E(12, "MAFIA_GUY", "From the back of a van", False, 8, [("OUTCOME", "MAFIA1_OK"), ("DAY_PASSED", 30)], [
    D("start", "Psst. Family gets first pick. I've got something in the van that fell off a museum, if you know what I mean.", [
        C("Show me.", "offer", "CREATE_MAFIA_FAKE"),
        C("Not interested.")]),
    D("offer", "Beautiful, eh? For you, half of what it's worth. A real bargain.", [
        C("Deal.", "sold", "PAY_MAFIA_FOR_FAKE", cond="HAS_CASH", cv=485000),
        C("This is a fake, and not even a good one.", "spotted", cond="HAS_INSIGHT", cv=5),
        C("No, thanks.")]),
    D("sold", "Pleasure. Just don't tell anyone where you got it.", [
        C("My lips are sealed.")]),
    D("spotted", "A fake? Well... the Don's cousin makes them. Don't tell him you noticed, he's sensitive.", [
        C("Your secret is safe.")]),
]),
E(13, "MAFIA_BOSS", "A business proposal", False, 10, [("OUTCOME", "MAFIA1_OK"), ("MIN_LEVEL", 3), ("NOT_OUTCOME", "FIGHT_DA_BOSS")], [
    D("start", "My friend, your shop has grown. I own a workshop that makes copies. Very good copies. Your shelves would be the perfect window for them, and we split the profits.", [
        C("Tell me more.", "sample", "OUTCOME", "MAFIA_MAKE_DECISION_OK"),
        C("I don't sell fakes.", "principles", "OUTCOME", "MAFIA_MAKE_DECISION_KO")]),
    D("sample", "Here, a sample. Judge for yourself: even an expert would hesitate.", [
        C("Let me see it.", "price", "CREATE_MAFIA_FAKE")]),
    D("price", "For a partner, half price. Consider it the first brick of our business.", [
        C("I'll buy it.", "partner", "PAY_MAFIA_FOR_FAKE", cond="HAS_CASH", cv=485000),
        C("I'll wait for the first shipment.")]),
    D("partner", "Excellent. Benno will bring the first shipment soon.", [
        C("I'll be ready.", None, "OUTCOME", "MAFIA_BOSS_FAKE")]),
    D("principles", "Such principles. Rare, and expensive. I respect that, for now.", [
        C("Good day, Don Scarpadoro.", None, "CHANGE_REPUTATION", 5)]),
]),
E(14, "MAFIA_GUY", "The first shipment", False, 10, [("OUTCOME", "MAFIA_MAKE_DECISION_OK"), ("DAY_PASSED", 40)], [
    D("start", "Delivery! A whole crate of the Don's finest copies. You sell them, the Don takes his share, everybody's happy.", [
        C("Bring the crate in.", "advance"),
        C("I've changed my mind. Take it back.", "angry")]),
    D("advance", "Here's your cut in advance. The Don pays well when he's happy.", [
        C("Pleasure doing business.", "never", "GAIN_LEVEL_CASH", 1500)]),
    D("never", "Remember: you never saw me.", [
        C("Saw who?", None, "OUTCOME", "MAFIA_FAKE_TRAFFIC_OK")]),
    D("angry", "Changed your mind? The Don won't like it. And I'm taking something for the trouble of driving here.", [
        C("Take it and go.", "out", "LOSE_ITEM", 1),
        C("Take the fakes I already have, too.", "out", "THROW_FAKES_AWAY", "", "HAS_FAKES")]),
    D("out", "I'll tell him you're out. Don't expect flowers.", [
        C("I won't.", None, "OUTCOME", "MAFIA_FAKE_TRAFFIC_KO")]),
]),
E(15, "SPECIAL_AGENT", "Agent Venn recruits an informant", False, 10, [("OUTCOME", "MAFIA_BOSS1"), ("DAY_PASSED", 20)], [
    D("start", "Agent Marisol Venn, Bureau of Art Crimes. Don Scarpadoro has been in your shop. I have chased him for eleven years, and I need someone on the inside.", [
        C("What do you need from me?", "plan"),
        C("Why would the Bureau trust someone like me?", "trust", cond="REPUTATION_MAX", cv="SUSPECT"),
        C("I want no trouble with either of you.", None, "OUTCOME", "POLICE_BOSS_AGREEMENT_KO")]),
    D("trust", "Because the Don trusts you. That is exactly why.", [
        C("Go on.", "plan")]),
    D("plan", "Only your eyes and ears. Tell me when he comes, what he says, what he sells. When the time is right, we take him.", [
        C("I'm in.", "card", "OUTCOME", "POLICE_BOSS_AGREEMENT_OK"),
        C("Too dangerous for me.", None, "OUTCOME", "POLICE_BOSS_AGREEMENT_KO")]),
    D("card", "Thank you. Keep this card. You never met me.", [
        C("Met who?")]),
]),
E(16, "SPECIAL_AGENT", "The Bureau's protection", False, 10, [("OUTCOME", "FIGHT_DA_BOSS"), ("NOT_OUTCOME", "BOSS_IN_JAIL"), ("ENCOUNTER", 15)], [
    D("start", "You defied Scarpadoro in front of the whole street. Brave, and very foolish. He will come for revenge. Let the Bureau protect you.", [
        C("I accept your protection.", "button", cond="OUTCOME", cv="POLICE_BOSS_AGREEMENT_OK"),
        C("I turned you down once. Why help me now?", "why", cond="OUTCOME", cv="POLICE_BOSS_AGREEMENT_KO"),
        C("I can handle him alone.", None, "OUTCOME", "POLICE_PROTECTION_KO")]),
    D("button", "Good. When he shows up, press the button under your counter. My team will be around the corner.", [
        C("My finger will be ready.", None, "OUTCOME", "POLICE_PROTECTION_OK")]),
    D("why", "Because he is the one I want, not you. Say yes, and we forget the past.", [
        C("Then yes.", "button"),
        C("Still no.", None, "OUTCOME", "POLICE_PROTECTION_KO")]),
]),
E(17, "MAFIA_BOSS", "The Don's revenge", False, 10, [("OUTCOME", "FIGHT_DA_BOSS"), ("NOT_OUTCOME", "BOSS_IN_JAIL")], [
    D("start", "Did you think I had forgotten you? Scarpadoro forgets nothing. Today you pay for the insult, one way or another.", [
        C("Press the button under the counter.", "trap", cond="OUTCOME", cv="POLICE_PROTECTION_OK"),
        BRAINWASH("postcard"),
        C("How much to make you leave?", "price", cond="NOT_OUTCOME", cv="POLICE_PROTECTION_OK"),
        C("Do your worst.", "worst")]),
    D("trap", "What is that noise? Sirens? Agent Venn! You... you set a trap for me!", [
        C("Goodbye, Don Scarpadoro.", None, "RESOLVE_BOSS_IN_JAIL")]),
    D("postcard", "Revenge? Revenge for what? I only came to buy a postcard. A lovely shop. Good day.", [
        C("Good day, Don.", None, "RESET_ENCOUNTER", 17)]),
    D("price", "Money heals many wounds. A large sum heals mine, for now.", [
        C("Take it.", "even", "LOSE_LEVEL_CASH", 3000, "HAS_CASH", 135000),
        C("That's too much.", "worst")]),
    D("even", "For now, we are even. For now.", [
        C("Leave.", None, "RESET_ENCOUNTER", 17)]),
    D("worst", "As you wish. Boys! Empty the shelves... or shall we smash the windows and the sign, so that customers think twice before coming in? You choose.", [
        C("Take the goods, leave my shop standing.", "over", "LOSE_ALL_ITEMS", "", "HAS_ITEM", 1),
        C("Leave the goods! Smash what you like.", "over", "MOD_QUEUE_2_WEEKS", -10)]),
    D("over", "Now the insult is paid. Scarpadoro is a man of honour: between us, it is over.", [
        C("Get out of my shop.", None, "REMOVE_OUTCOME", "FIGHT_DA_BOSS")]),
]),
E(18, "RANDAL", "Randal's net turrets", False, 10, [("OUTCOME", "FIGHT_DA_BOSS"), ("NOT_OUTCOME", "BOSS_IN_JAIL"), ("ENCOUNTER", 19)], [
    D("start", "I heard about the Don, my dear. Dreadful man, no taste at all. I have built a little something: four turrets that fire sticky nets. Tested on my gardener.", [
        C("Install them!", "caught", "LOSE_LEVEL_CASH", 1000, "HAS_CASH", 45000),
        C("Thank you, but no.", None, "OUTCOME", "RANDAL_TURRETS_NOT_INSTALLED")]),
    D("caught", "Installed, and just in time! Listen... somebody is forcing your back door. Zap! Zap! Ha! The Don himself, wrapped up like a sausage. The police are on their way, my dear.", [
        C("Randal, you're a genius.", None, "RESOLVE_TURRETS_INSTALLED")]),
]),
E(19, "RANDAL", "Randal looks for an heir", False, 12, [("DAY_PASSED", 8)], [
    D("start", "Good day! Randal Pembry, collector, seventy-eight years young. I own the Pembry Cabinet: four hundred marvels and no heir worthy of them. I am looking for one.", [
        C("What must an heir do?", "test"),
        C("I'm only a small dealer, sir.", "test", cond="MAX_LEVEL", cv=1)]),
    D("test", "Prove yourself, step by step. The first test is simple: become a real dealer, a Beginner at least. Then we'll talk again.", [
        C("Challenge accepted.", "fare", "OUTCOME", "RANDAL_LEVEL2"),
        C("I'm already a Beginner!", "fare", "OUTCOME", "RANDAL_LEVEL2", "MIN_LEVEL", 2)]),
    D("fare", "Splendid. Here, for the tram. A collector must never walk in the rain.", [
        C("Thank you, Randal.", None, "GAIN_CASH", 50)]),
]),
E(20, "RANDAL", "Randal, first prize", True, 10, [("OUTCOME", "RANDAL_LEVEL2"), ("MIN_LEVEL", 2)], [
    D("start", "A Beginner already! My old heart beats faster. Take these two pieces from the Cabinet, and treat them well.", [
        C("They'll have the best place on my shelves.", "fakes", "WIN_ITEM", 2)]),
    D("fakes", "Now a harder test. A true collector knows a fake when he sees one. Unmask a fake and show it to me.", [
        C("I'll find one.", "eyes", "OUTCOME", "RANDAL_LEVEL2_PRIZE")]),
    D("eyes", "Keep your eyes open. Forgers are everywhere these days.", [
        C("My eyes are open.", None, "OUTCOME", "RANDAL_FAKE_RECON")]),
]),
E(21, "RANDAL", "Randal, the unmasked fake", True, 10, [("OUTCOME", "RANDAL_FAKE_RECON"), ("HAS_FAKES", "TRUE")], [
    D("start", "I hear you have caught a fake or two. Show me! Ah, yes, clumsy work. Fakes have no place in a shop; let me dispose of them properly.", [
        C("Take them away.", "furnace", "THROW_FAKES_AWAY")]),
    D("furnace", "Into the furnace they go. You have a good eye. Here is your reward: a true piece from the Cabinet.", [
        C("It's beautiful.", "next", "WIN_RARE_ITEM", 1)]),
    D("next", "Next test: become Talented. Only then can you look after the finer pieces.", [
        C("I'll make it.", "wait", "OUTCOME", "RANDAL_FAKE_RECON_PRIZE")]),
    D("wait", "Talented, my dear. Don't keep an old man waiting.", [
        C("I won't.", None, "OUTCOME", "RANDAL_LEVEL4")]),
]),
E(22, "RANDAL", "Randal, talented", True, 10, [("OUTCOME", "RANDAL_LEVEL4"), ("MIN_LEVEL", 4)], [
    D("start", "Talented! I knew it. The trustees of the Cabinet agree: here is a purse to help your business grow.", [
        C("Thank you, Randal.", "epic", "GAIN_LEVEL_CASH", 1000)]),
    D("epic", "Next, an epic piece. Not a pretty one, an epic one. Have one on your shelves and I'll come running.", [
        C("I already have one!", "deal", "OUTCOME", "RANDAL_LEVEL4_PRIZE", "HAS_EPIC_ITEMS"),
        C("I'll find one.", "deal", "OUTCOME", "RANDAL_LEVEL4_PRIZE", "HAS_NO_EPIC_ITEMS"),
        C("Epic? That's a tall order.", "deal", "OUTCOME", "RANDAL_LEVEL4_PRIZE")]),
    D("deal", "Then we have an agreement. I'll know when it arrives; I always know.", [
        C("Until then.", None, "OUTCOME", "RANDAL_EPIC_ITEM")]),
]),
E(23, "RANDAL", "Randal, the epic piece", True, 10, [("OUTCOME", "RANDAL_EPIC_ITEM"), ("HAS_EPIC_ITEM", "TRUE")], [
    D("start", "There it is, glowing on your shelf! An epic piece, in your shop. For this, two marvels from the Cabinet.", [
        C("You spoil me.", "legend", "WIN_RARE_ITEM", 2)]),
    D("legend", "Now something legendary. Few dealers ever hold one. Show me that you can.", [
        C("I have one already.", "waiting", "OUTCOME", "RANDAL_EPIC_ITEM_PRIZE", "HAS_LEGENDARY_ITEMS"),
        C("I'll find one.", "waiting", "OUTCOME", "RANDAL_EPIC_ITEM_PRIZE", "HAS_NO_LEGENDARY_ITEMS"),
        C("One day, perhaps.", "waiting", "OUTCOME", "RANDAL_EPIC_ITEM_PRIZE")]),
    D("waiting", "The Cabinet is waiting, and so am I.", [
        C("Legendary it is.", None, "OUTCOME", "RANDAL_LEGENDARY_ITEM")]),
]),
E(24, "RANDAL", "Randal, the legendary piece", True, 10, [("OUTCOME", "RANDAL_LEGENDARY_ITEM"), ("HAS_LEGENDARY_ITEM", "TRUE")], [
    D("start", "Legendary! My hands are shaking, and not only from age. The trustees send a generous prize.", [
        C("I'm honoured.", "myth", "GAIN_LEVEL_CASH", 3000)]),
    D("myth", "There is one step beyond legend: myth. A mythic piece, the kind that changes a life. Find one.", [
        C("I own one already!", "patience", "OUTCOME", "RANDAL_LEGENDARY_ITEM_PRIZE", "HAS_MYTHIC_ITEMS"),
        C("I'll search every attic in town.", "patience", "OUTCOME", "RANDAL_LEGENDARY_ITEM_PRIZE", "HAS_NO_MYTHIC_ITEMS"),
        C("A myth? I'll try.", "patience", "OUTCOME", "RANDAL_LEGENDARY_ITEM_PRIZE")]),
    D("patience", "Myths come to those who wait, and to those who work.", [
        C("I'll do both.", None, "OUTCOME", "RANDAL_MYTHIC_ITEM")]),
]),
E(25, "RANDAL", "Randal, the mythic piece", True, 10, [("OUTCOME", "RANDAL_MYTHIC_ITEM"), ("HAS_MYTHIC_ITEM", "TRUE")], [
    D("start", "A myth, under your roof! I have waited forty years to see a shop like this. Three of the Cabinet's finest are yours.", [
        C("Randal, I don't know what to say.", "keys", "WIN_RARE_ITEM", 3)]),
    D("keys", "Say you'll keep going. Become Experienced, and the Cabinet will trust you with its keys.", [
        C("I'll keep going.", "eat", "OUTCOME", "RANDAL_MYTHIC_ITEM_PRIZE")]),
    D("eat", "Experienced, then. And do eat properly, you look tired.", [
        C("Yes, Randal.", None, "OUTCOME", "RANDAL_LEVEL6")]),
]),
E(26, "RANDAL", "Randal, experienced", True, 10, [("OUTCOME", "RANDAL_LEVEL6"), ("MIN_LEVEL", 6)], [
    D("start", "Experienced! The trustees voted, unanimously this time. Here is a handsome sum, and a confession: my health is failing.", [
        C("I'm sorry to hear that.", "last", "GAIN_LEVEL_CASH", 5000)]),
    D("last", "Don't be. I have had a wonderful life among wonderful things. One last test: become a Grandmaster, and the whole Cabinet is yours.", [
        C("I promise.", "hurry", "OUTCOME", "RANDAL_LEVEL6_PRIZE")]),
    D("hurry", "Hurry, but not too much. Good things deserve time.", [
        C("See you soon, Randal.", None, "OUTCOME", "RANDAL_LEVEL9")]),
]),
E(27, "RANDAL", "Randal's heir", True, 10, [("OUTCOME", "RANDAL_LEVEL9"), ("MIN_LEVEL", 9)], [
    D("start", "Grandmaster. I lived long enough to see it. The Pembry Cabinet has found its heir: here are its keys, and its treasures.", [
        C("I'll take care of them, Randal. I swear.", "rest", "WIN_RARE_ITEM", 5)]),
    D("rest", "Then I can rest. Visit my garden sometimes, and say hello to the turrets for me.", [
        C("Goodbye, old friend.", None, "OUTCOME", "RANDAL_LEVEL9_PRIZE")]),
]),
E(28, "POLICEMAN", "The patrol scares customers", False, 10, [("OUTCOME", "POLICE_PATROL_OK"), ("NOT_OUTCOME", "POLICE_PATROL_NOT_REMOVED"), ("DAY_PASSED", 30)], [
    D("start", "Quill here. The patrol the Bureau put at your door is still there. Customers find two uniforms at the entrance a bit... discouraging. Do you want it gone?", [
        C("Yes, remove it.", "bail"),
        C("No, keep it there.", "safety", "MOD_QUEUE_2_WEEKS", -10),
        C("Keep it until the case is closed, then let it go.", None, "OUTCOME", "NO_MORE_POLICE_PATROL")]),
    D("bail", "Done. But without the patrol's reports the judge may let the Don out on bail. Lawyers, you know.", [
        C("I'll take the risk.", None, "RESOLVE_POLICE_PATROL_REMOVED")]),
    D("safety", "As you like. Fewer customers for a while, but a lot of safety.", [
        C("Safety first.", None, "OUTCOME", "POLICE_PATROL_NOT_REMOVED")]),
]),
E(29, "SPECIAL_AGENT", "A patrol at the door", False, 10, [("OUTCOME", "FIGHT_DA_BOSS"), ("NOT_OUTCOME", "BOSS_IN_JAIL"), ("ENCOUNTER", 16)], [
    D("start", "Scarpadoro is preparing something. I can put a patrol at your door, day and night. If he shows up, we'll have him.", [
        C("Send the patrol.", "arrest", "MOD_QUEUE_2_WEEKS", -15),
        C("Uniforms at my door? Bad for business.", None, "OUTCOME", "POLICE_PATROL_KO")]),
    D("arrest", "(Her radio crackles.) Already? My officers have just stopped a car at the corner: Scarpadoro and two men with crowbars, on their way to your door. He is going to a cell, at last.", [
        C("Finally!", None, "RESOLVE_POLICE_PATROL_OK")]),
]),
E(30, "SPECIAL_AGENT", "The patrol rota is renewed", False, 6, [("OUTCOME", "POLICE_PATROL_NOT_REMOVED"), ("DAY_PASSED", 40)], [
    D("start", "The patrol's shifts are being renewed. Nobody at the Bureau remembers why they stand at your door, so you'll be asked again.", [
        C("Fair enough.", None, "RESET_POLICE_PATROL", "28|30|31")]),
]),
E(31, "POLICEMAN", "The patrol's last shift", False, 6, [("OUTCOME", "NO_MORE_POLICE_PATROL")], [
    D("start", "The patrol has done its last shift at your door. The officers say goodbye, and thank you for the coffee.", [
        C("Ask them to keep coming.", None, "RESET_POLICE_PATROL", "28|30|31"),
        C("Thank them for me.")]),
]),
E(32, "SPECIAL_AGENT", "The gang falls", True, 10, [("OUTCOME", "BOSS_IN_JAIL"), ("NOT_OUTCOME", "POLICE_BOSS_AGREEMENT_KO")], [
    D("start", "With Scarpadoro behind bars, his men talked. The workshop of fakes, the racket, everything. The gang is finished.", [
        C("And Benno?", "benno")]),
    D("benno", "Benno the Spoon washes dishes in the prison kitchen. He says he's good at it. The Bureau has a reward for you.", [
        C("I only did what was right.", "free", "GAIN_LEVEL_CASH", 2000)]),
    D("free", "The street is free. Thank you.", [
        C("Thank you, Agent Venn.", "debt", "OUTCOME", "STOP_MAFIA_BY_POLICE")]),
    D("debt", "One more thing: whatever you paid them, you owe them nothing now.", [
        C("Good riddance.", None, "REMOVE_OUTCOME", "MAFIA1_OK")]),
]),
E(33, "MAFIA_BOSS", "Out on bail", True, 10, [("OUTCOME", "POLICE_PATROL_REMOVED"), ("NOT_OUTCOME", "BOSS_IN_JAIL")], [
    D("start", "Surprised? A good lawyer is worth more than any patrol. Scarpadoro is free again, and he remembers everyone who helped put him inside.", [
        C("What do you want now?", "soon", "OUTCOME", "BOSS_NO_MORE_IN_JAIL")]),
    D("soon", "Nothing, today. I only wanted to see your face. We will meet again, very soon.", [
        C("I'll be ready.", None, "RESET_ENCOUNTER", 17)]),
]),
E(34, "MAFIA_GUY", "Benno eyes the staff", False, 8, [("OUTCOME", "MAFIA1_OK"), ("HAS_EMP", 2)], [
    D("start", "Nice staff you've got. The Don could use clever people like them. Maybe I'll make them an offer they can't refuse.", [
        C("Leave my staff out of this.", "quit"),
        C("Here, buy yourself a coffee and forget them.", "coffee", "LOSE_LEVEL_CASH", 600, "HAS_CASH", 27000)]),
    D("quit", "Too late, I already made the offer. Funny, they all handed in their notice this morning.", [
        C("You scared them off!", None, "LOSE_ALL_EMP")]),
    D("coffee", "Forgotten already. What staff?", [
        C("Exactly.")]),
]),
E(35, "POLICEMAN", "Complaints about hypnosis", False, 10, [("HAS_A_BRAINWASHER", "TRUE"), ("OUTCOME", "POLICE1_OK")], [
    D("start", "Three customers say they left your shop having paid more than they meant to, with no memory of why. Is someone here... hypnotising people?", [
        C("I'll let my brainwashers go.", "closed", "LOSE_BRAINWASHERS"),
        C("Hypnosis? Officer, look into my eyes...", "dream", cond="HAS_CHARISMA", cv=6),
        C("Write me a fine and let's forget it.", None, "LOSE_LEVEL_CASH", 400, "HAS_CASH", 18000)]),
    D("closed", "A wise decision. I'll close the file.", [
        C("Thank you.", None, "CHANGE_REPUTATION", 5)]),
    D("dream", "Hypnosis... what a silly idea. I must have been dreaming. Carry on, carry on.", [
        C("Good day, officer.")]),
]),
E(36, "POLICEMAN", "Under watch", False, 8, [("REPUTATION_MAX", "SUSPECT"), ("ENCOUNTER", 1)], [
    D("start", "Your name keeps coming up at the precinct, and not in a good way. Give me a reason to think better of this shop.", [
        C("Take this piece for the charity auction.", "generous", "LOSE_ITEM", 1, "HAS_ITEM", 1),
        C("Check my shelves: not one fake.", "clean", cond="HAS_NO_FAKES"),
        C("I'll be more careful, I promise.", "watching")]),
    D("generous", "Generous. People will hear about it.", [
        C("I hope so.", None, "CHANGE_REPUTATION", 10)]),
    D("clean", "Not one. I'll say so at the precinct.", [
        C("Thank you, officer.", None, "CHANGE_REPUTATION", 5)]),
    D("watching", "Promises are cheap. I'll be watching.", [
        C("Understood.", None, "RESET_ENCOUNTER", 36)]),
]),
E(37, "MEXICAN_GUY", "Teodoro's mystery crate", False, 10, [("DAY_PASSED", 6), ("ITEM", 3), ("HAS_NO_EPIC_ITEMS", "TRUE"), ("MAX_LEVEL", 5)], [
    D("start", "Good morning, friend! Teodoro Alcaraz, at your service. My truck and I have crossed four borders, and it is full of wonders. A mystery crate for a good price?", [
        C("How much for a crate?", "price"),
        C("Maybe next time.", None, "RESET_ENCOUNTER", 37)]),
    D("price", "Two pieces, chosen by fate and by me. The price is fair, I swear on my grandmother's music box.", [
        C("I'll take it.", "crate", "LOSE_LEVEL_CASH", 1000, "HAS_CASH", 45000),
        C("Too much for me.", None, "RESET_ENCOUNTER", 37)]),
    D("crate", "Here they are. May they bring you luck and good customers!", [
        C("Safe travels, Teodoro.", None, "WIN_ITEM_FOR_1K_LC", 2)]),
]),
E(38, "MEXICAN_GUY", "Teodoro's big lot", False, 10, [("ENCOUNTER", 37), ("CASH", 5000), ("DAY_PASSED", 25)], [
    D("start", "Teodoro is back! This time I bring the big lot: three pieces from an old villa by the sea. Bigger price, bigger wonders.", [
        C("Let's see the lot.", "lot", cond="HAS_CASH", cv=45000),
        C("Not today, Teodoro.")]),
    D("lot", "Three pieces. Or, if you trust your luck, pick one crate with your eyes closed: it might hold a treasure.", [
        C("The three pieces.", "three", "LOSE_LEVEL_CASH", 3000, "HAS_CASH", 135000),
        C("I feel lucky: the closed crate.", "lucky", "LOSE_LEVEL_CASH", 1000, "HAS_LUCK", 5),
        C("On second thought, no.")]),
    D("three", "A fine choice! Treat them well: they watched the sea for a hundred years.", [
        C("Thank you, Teodoro.", None, "WIN_ITEM_FOR_3K_LC", 3)]),
    D("lucky", "Open it, open it! Ah, fortune smiles on you, friend!", [
        C("What luck!", None, "WIN_RARE_ITEM", 1)]),
]),
E(39, "MEXICAN_GUY", "Teodoro is stranded", False, 10, [("ENCOUNTER", 38), ("DAY_PASSED", 45)], [
    D("start", "Friend, a disaster. My truck broke down two streets away, and my daughter marries next week, far away in Valdecruz. I need money for the repair.", [
        C("How much do you need?", "loan", cond="HAS_CASH", cv=27000),
        C("I can't help, sorry.", "refused")]),
    D("loan", "Only what the mechanic asks. Take my grandmother's music box as a guarantee; it is the most precious thing I own.", [
        C("Here's the money. Go to your daughter.", "box", "LOSE_LEVEL_CASH", 600, "HAS_CASH", 27000),
        C("My shelves are half empty: leave me some stock as a guarantee instead.", "stock", "LOSE_LEVEL_CASH", 600, "HAS_NOT_ITEM", 5),
        C("I can't, I'm sorry.", "refused")]),
    D("box", "Bless you! Keep the music box until I come back. And I will come back.", [
        C("I know you will.", None, "WIN_RARE_ITEM", 1)]),
    D("stock", "Two pieces from the truck, then, until I pay you back. Everybody wins, and I make it to the wedding!", [
        C("Dance for me, Teodoro.", None, "WIN_ITEM", 2)]),
    D("refused", "I understand. I'll find a way. Teodoro always finds a way.", [
        C("Good luck.", None, "RESET_ENCOUNTER", 39)]),
]),
E(40, "MEXICAN_GUY", "Teodoro after the wedding", False, 10, [("ENCOUNTER", 39), ("DAY_PASSED", 70)], [
    D("start", "Friend! The wedding was beautiful: three days of music, and my daughter danced with the whole village. And Teodoro never forgets a debt.", [
        C("I'm so glad, Teodoro.", "repay")]),
    D("repay", "Here is your money, with interest, and a photo of the bride for your wall. What I left with you, keep it: a gift from Teodoro.", [
        C("Thank you, my friend.", "village", "GAIN_LEVEL_CASH", 1200)]),
    D("village", "Next year, come to Valdecruz. The whole village will know your name.", [
        C("I'd love to.", None, "CHANGE_REPUTATION", 5)]),
]),
E(41, "MRSUCCESS", "Mr. Success wants the street", False, 10, [("MIN_LEVEL", 2), ("DAY_PASSED", 15)], [
    D("start", "Orville Brightman. Yes, the Mr. Success of the posters. I am buying the whole street to build the Brightman Galleria, and your little shop is in the way. Sell me your best piece, as a start?", [
        C("Name your price.", "offer", cond="HAS_ITEM", cv=1),
        C("My customers trust me. That's worth more than your Galleria.", "trust", cond="REPUTATION_MIN", cv="HONEST"),
        C("My shop is not for sale, not even in pieces.", "later")]),
    D("offer", "One cheque, signed on the spot, for your finest piece, whatever it is. Success never haggles.", [
        C("Sold.", "sold", "GAIN_LEVEL_CASH", 2000),
        C("Not at that price.", "later")]),
    D("sold", "A pleasure! Success is a decision, my friend. My men will collect the piece at once.", [
        C("Take it.", None, "LOSE_MOST_VALUABLE_ITEM")]),
    D("trust", "Trust? You can't build a fountain with trust... can you? Interesting. Very interesting.", [
        C("Think about it.")]),
    D("later", "Everybody says that at first. Give it time. Success always wins.", [
        C("We'll see about that.")]),
]),
E(42, "MRSUCCESS", "The Galleria project", False, 10, [("ENCOUNTER", 41), ("DAY_PASSED", 40), ("HAS_NO_MYTHIC_ITEMS", "TRUE")], [
    D("start", "The Galleria plans are ready: forty shops, one fountain, my face on every wall. A small shop without a single mythic treasure has no future, my friend.", [
        C("I bet my shop can draw a bigger crowd than your Galleria.", "bet"),
        C("Sell me something from your warehouse instead.", "surplus", "LOSE_LEVEL_CASH", 1000, "HAS_CASH", 45000),
        C("Good luck with your fountain.")]),
    D("bet", "A bet! I love bets. I'll put your shop on my television show as a joke, and we'll see who laughs.", [
        C("Deal.", None, "MOD_QUEUE_2_WEEKS", 25)]),
    D("surplus", "Surplus from my last hotel: two pieces. Successful people never waste a sale.", [
        C("Thank you, Mr. Success.", None, "WIN_ITEM_FOR_1K_LC", 2)]),
]),
E(43, "MRSUCCESS", "The Golden Counter Award", True, 10, [("ENCOUNTER", 42), ("REPUTATION", "RESPECTABLE")], [
    D("start", "A confession. For months I have watched your shop: the customers come in, and they keep coming back, while my Galleria stands half empty. So I give you the Golden Counter Award, for the most respected shop in town.", [
        C("I accept, proudly.", "photo"),
        C("Keep your award. I only want to run my shop.", "humble")]),
    D("photo", "A trophy, a cheque, and a photo with me, of course. Smile!", [
        C("Cheese!", "lesson", "GAIN_LEVEL_CASH", 2000)]),
    D("lesson", "Success, my friend, is being respected. I learned that from you.", [
        C("Thank you, Orville.", None, "OUTCOME", "RESPECTABLE_PRIZE_OK")]),
    D("humble", "Refusing an award... that is the most successful thing I have ever seen. Remarkable.", [
        C("Goodbye, Mr. Success.", "tell", "CHANGE_REPUTATION", 5)]),
    D("tell", "I'll tell everybody about your modesty. On television.", [
        C("Please don't.", None, "OUTCOME", "RESPECTABLE_PRIZE_KO")]),
]),
E(44, "MRSUCCESS", "A scandal on television", False, 8, [("ENCOUNTER", 42), ("REPUTATION_MAX", "DISHONEST")], [
    D("start", "My researchers tell me your shop has a... colourful reputation. Imagine it on my television show. Unless we come to an arrangement.", [
        C("How much for your silence?", "silence", "LOSE_LEVEL_CASH", 1500, "HAS_CASH", 67500),
        C("Say what you like.", "broadcast")]),
    D("silence", "Silence is golden, and so is this cheque. Nothing happened.", [
        C("Nothing at all.")]),
    D("broadcast", "Then tonight, prime time. People will talk, and some will stay away.", [
        C("Let them talk.", "warned", "CHANGE_REPUTATION", -10)]),
    D("warned", "I warned you. Success never forgets.", [
        C("Neither do I.", None, "MOD_QUEUE_2_WEEKS", -15)]),
]),
E(45, "MRSUCCESS", "A lesson in showmanship", False, 8, [("ENCOUNTER", 41), ("MIN_LEVEL", 4), ("HAS_NO_LEGENDARY_ITEMS", "TRUE")], [
    D("start", "No legendary piece in your window? My friend, a shop needs a show! I'll sell you my personal showcase lot: two pieces chosen by the master of success himself.", [
        C("Let's have them.", "show", "LOSE_LEVEL_CASH", 3000, "HAS_CASH", 135000),
        C("I'll build my own show.")]),
    D("show", "Put them in the window, lights on them, and smile. Success!", [
        C("Success!", None, "WIN_ITEM_FOR_3K_LC", 2)]),
]),
]

OUTCOMES = {
    "POLICE1_OK": ("A friend in uniform", "Officer Quill checked your register and found it in perfect order."),
    "POLICE2_PAID": ("Friend of the police", "You gave to the police benevolent fund, and the precinct will remember it."),
    "POLICE2_NOT_PAID": ("No ball for you", "You refused to give to the police benevolent fund."),
    "POLICE3_LAWYER": ("The complaint dismissed", "You fought the complaint about a fake, and won."),
    "POLICE3_PAID": ("The complaint settled", "You paid to make the complaint about a fake go away."),
    "POLICE4_OK": ("Commended by the police", "The real forger was caught, and the precinct commended your clean shelves."),
    "POLICE_FAKE_AGREEMENT_KO": ("Amnesty refused", "You denied having fakes when Officer Quill offered an amnesty."),
    "POLICE_FAKE_AGREEMENT_OK": ("The fakes amnesty", "You handed your fakes to the police for half their value."),
    "MAFIA1_OK": ("Under protection", "You pay Don Scarpadoro's men to keep your windows whole."),
    "MAFIA_BOSS1": ("The Don's first warning", "You threw Benno the Spoon out, and Don Scarpadoro heard about it."),
    "MAFIA_BOSS2": ("The Don's second warning", "You refused the Don's protection a second time."),
    "MAFIA_BOSS3": ("The Don's last warning", "You refused the Don's protection a third time."),
    "MAFIA_BOSS_FAKE": ("The Don's sample", "You bought a fake from Don Scarpadoro as a sample of his business."),
    "BOSS_IN_JAIL": ("The Don behind bars", "Don Scarpadoro is in jail."),
    "BOSS_NO_MORE_IN_JAIL": ("The Don is free again", "Scarpadoro's lawyers got him out on bail. He remembers who helped put him inside."),
    "POLICE_BOSS_AGREEMENT_OK": ("Informant of the Bureau", "You agreed to help Agent Venn catch Don Scarpadoro."),
    "POLICE_BOSS_AGREEMENT_KO": ("No informant", "You refused to help Agent Venn."),
    "MAFIA_MAKE_DECISION_OK": ("Tempted by the Don", "You listened to Don Scarpadoro's plan to sell his copies in your shop."),
    "MAFIA_MAKE_DECISION_KO": ("No fakes in my shop", "You turned down Don Scarpadoro's trade in copies."),
    "MAFIA_FAKE_TRAFFIC_OK": ("Partner in fakes", "Your shop sells the copies of the Don's workshop, and you take a cut."),
    "MAFIA_FAKE_TRAFFIC_KO": ("The shipment sent back", "You sent the Don's crate of copies back."),
    "FIGHT_DA_BOSS": ("Enemy of the Don", "You refused Don Scarpadoro three times, in front of the whole street. He swore revenge."),
    "POLICE_PROTECTION_OK": ("Under the Bureau's protection", "A button under your counter calls Agent Venn's team."),
    "POLICE_PROTECTION_KO": ("On your own", "You refused the Bureau's protection."),
    "RESPECTABLE_PRIZE_OK": ("The Golden Counter Award", "Mr. Success gave you his award for the most respected shop in town."),
    "RESPECTABLE_PRIZE_KO": ("The award refused", "You refused the Golden Counter Award."),
    "NO_MORE_MAFIA_PROTECTION": ("No more protection money", "You stopped paying Benno the Spoon."),
    "STOP_MAFIA_BY_POLICE": ("The gang is finished", "With the Don in jail his gang fell apart, and the street is free."),
    "BOSS3_PAID": ("The price of peace", "You paid the Don everything he asked, with interest."),
    "RANDAL_LEVEL2": ("Randal's first test", "Randal wants you to become a Beginner before he talks to you again."),
    "RANDAL_LEVEL2_PRIZE": ("A gift from the Cabinet", "You became a Beginner, and Randal gave you two pieces of his Cabinet."),
    "RANDAL_FAKE_RECON": ("The test of the fake", "Randal wants you to unmask a fake and show it to him."),
    "RANDAL_FAKE_RECON_PRIZE": ("A good eye", "You unmasked a fake, and Randal rewarded your eye."),
    "RANDAL_LEVEL4": ("The test of talent", "Randal wants you to become Talented."),
    "RANDAL_LEVEL4_PRIZE": ("The trustees' purse", "You became Talented, and the Cabinet's trustees sent you a purse."),
    "RANDAL_EPIC_ITEM": ("The epic test", "Randal wants to see an epic piece on your shelves."),
    "RANDAL_EPIC_ITEM_PRIZE": ("Two marvels", "You showed Randal an epic piece, and he gave you two marvels of the Cabinet."),
    "RANDAL_LEGENDARY_ITEM": ("The legendary test", "Randal wants to see a legendary piece on your shelves."),
    "RANDAL_LEGENDARY_ITEM_PRIZE": ("A legendary reward", "You showed Randal a legendary piece, and the trustees sent a generous prize."),
    "RANDAL_MYTHIC_ITEM": ("The mythic test", "Randal wants to see a mythic piece on your shelves."),
    "RANDAL_MYTHIC_ITEM_PRIZE": ("The Cabinet's finest", "You showed Randal a mythic piece, and he gave you three of the Cabinet's finest."),
    "RANDAL_LEVEL6": ("The test of experience", "Randal wants you to become Experienced."),
    "RANDAL_LEVEL6_PRIZE": ("Randal's confession", "You became Experienced. Randal rewarded you, and told you his health is failing."),
    "RANDAL_LEVEL9": ("The last test", "Randal will give you the whole Cabinet when you become a Grandmaster."),
    "RANDAL_LEVEL9_PRIZE": ("Heir of the Pembry Cabinet", "You became a Grandmaster, and Randal made you the heir of his Cabinet."),
    "BOSS_IN_JAIL_DESCRIPTION": ("The Don arrested", "Agent Venn's team arrested Don Scarpadoro in your shop."),
    "RANDAL_TURRETS_INSTALLED": ("Randal's turrets", "Randal's net turrets caught the Don as he broke in through the back door."),
    "RANDAL_TURRETS_NOT_INSTALLED": ("No turrets, thank you", "You turned down Randal's sticky-net turrets."),
    "POLICE_PATROL_OK": ("Caught at the door", "The patrol arrested Don Scarpadoro on his way to your door."),
    "POLICE_PATROL_KO": ("No patrol", "You refused a police patrol at your door."),
    "NO_MORE_POLICE_PATROL": ("The patrol's last days", "The patrol will leave your door when its shifts end."),
    "POLICE_PATROL_REMOVED": ("Patrol removed", "You had the patrol at your door removed."),
    "POLICE_PATROL_NOT_REMOVED": ("The patrol stays", "You asked the patrol to stay at your door."),
}
