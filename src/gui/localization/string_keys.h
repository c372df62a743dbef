/*
 * Gathers localization keys as compile-time strings, grouped by the part of the game whose texts
 * they name. A caller passes a constant to `localize`, as the feedback overlay does with
 * NO_INTERNET_ACCESS, and shows what comes back. A constant's name and its key can differ in
 * wording, so search the table for the string and not for the name. The list does not hold every
 * key in use: the same overlay looks up its save warnings by literals such as "save failing".
 */
#pragma once

namespace qm {

/// The keys of the texts that code looks up with `localize`. Their spelling, slips included, is that of the table.
struct StringKeys {
    // General
    static constexpr const char* NO = "no";
    static constexpr const char* YES = "yes";
    static constexpr const char* OK = "ok";
    static constexpr const char* BUY = "buy";
    static constexpr const char* IN = "in";
    static constexpr const char* MORE_GAMES = "more games";
    static constexpr const char* CONGRATULATIONS = "congratulations";
    // The feedback overlay shows this text when its connection check finds the device offline.
    static constexpr const char* NO_INTERNET_ACCESS = "no internet access";
    static constexpr const char* SOMETHING_WENT_WRONG = "something went wrong";
    static constexpr const char* STARTING_UP = "starting up";
    static constexpr const char* INITIALIZING = "initializing";
    static constexpr const char* CONNECTING = "connecting";

    // Challenge
    static constexpr const char* GAME_OVER = "game over";
    static constexpr const char* POINTS = "points";
    static constexpr const char* NEW_RECORD = "new record";
    static constexpr const char* YOUR_SCORE = "your score";
    static constexpr const char* BEST = "best";
    static constexpr const char* GO = "go";
    static constexpr const char* TIME_LEFT = "time left";
    static constexpr const char* TIME_CHALLENGE_ABORT = "time challenge abort";
    // This key names its text instead of wording it, so it would mean little to a player if shown
    // raw; a key such as "new record" would still read well.
    static constexpr const char* TIME_CHALLENGE_DESCRIPTION = "time challenge description";
    static constexpr const char* START_TIME_CHALLENGE = "start time challenge";
    static constexpr const char* NEW_LEVEL_UNLOCKED = "new level unlocked";
    static constexpr const char* NEW_CAT_UNLOCKED = "new cat unlocked";
    static constexpr const char* NEW_STUFF_UNLOCKED = "new stuff unlocked";
    static constexpr const char* COMPLETE_PREVIOUS_TIME_CHALLENGE = "complete previous time challenge";
    // Worded as a question, but the key has no question mark. Punctuation is part of a key, so it
    // must not be added here alone.
    static constexpr const char* WOULD_YOU_LIKE_TO_GO_THERE = "would you like to go there";

    // Sharing
    static constexpr const char* SHARE = "share";
    static constexpr const char* WITH_YOUR_FRIENDS = "with your friends";
    // The title, description and score keys of this group tell the role of a text, not its
    // wording.
    static constexpr const char* TWITTER_TITLE = "twitter title";
    static constexpr const char* TWITTER_DESCRIPTION = "twitter description";
    static constexpr const char* FACEBOOK_TITLE = "facebook title";
    static constexpr const char* FACEBOOK_DESCRIPTION = "facebook description";
    static constexpr const char* FACEBOOK_SCORE = "facebook score";
    static constexpr const char* PROMO_SCREEN_LINK = "promo screen link";
    static constexpr const char* AUTHORIZATION_FAILED = "authorization failed";
    static constexpr const char* POST_NOT_SEND = "post not send";

    // Settings
    static constexpr const char* TO_CHANGE_QUALITY = "to change quality";
    static constexpr const char* QUALITY = "quality";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* GAMEPLAY_RECORDING = "gameplay recording";
    static constexpr const char* FACE_RECORDING = "face recording";
    static constexpr const char* LOW = "low";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* HIGH = "high";
    // This key and the next three equal the `Language` constants of the same names, capitals
    // included, but they are separate literals: a change on one side does not carry over to the
    // other. The remaining languages of `Language` have no key here.
    static constexpr const char* ENGLISH = "English";
    static constexpr const char* FRENCH = "French";
    static constexpr const char* GERMAN = "German";
    static constexpr const char* SPANISH = "Spanish";

    // Tips
    static constexpr const char* TRY_TO_DESTROY_TV = "try to destroy tv";
    static constexpr const char* GET_POINTS_BY_DESTROYING_STUFF = "get points by destroying stuff";
    static constexpr const char* I_AM_HUNGRY_BRING_ME_SOME_FOOD = "i am hungry bring me some food";
    static constexpr const char* CATCH_THE_PUPPY = "catch the puppy";
    static constexpr const char* PUPPY_LIKES_MEAT_BRING_HIM_SOME_SAUSAGE_OR_STEAK =
        "puppy likes meat bring him some sausage or steak";
    // The key runs on beyond the constant's name, with "he is hungry" at its end.
    static constexpr const char* BRING_SOME_FOOD_FOR_THE_PUPPY = "bring some food for the puppy he is hungry";
    // From here to TUTORIAL_COMBO a key gives the subject of the hint, while the three tutorial
    // keys after that are worded as the hint itself.
    static constexpr const char* TUTORIAL_JOYSTICK = "tutorial joystick";
    static constexpr const char* TUTORIAL_JUMP_BUTTON = "tutorial jump button";
    static constexpr const char* TUTORIAL_SCRATCH_BUTTON = "tutorial scratch button";
    static constexpr const char* TUTORIAL_BOOST_BUTTON = "tutorial boost button";
    static constexpr const char* TUTORIAL_INTERACTION = "tutorial interaction";
    static constexpr const char* TUTORIAL_TIME_CHALLENGE = "tutorial time challenge";
    static constexpr const char* TUTORIAL_COMBO = "tutorial combo";
    // Not the same entry as GET_POINTS_BY_DESTROYING_STUFF: that key is in lower case and ends in
    // "stuff", this one has a capital and ends in "items".
    static constexpr const char* TUTORIAL_GET_POINTS = "Get points by destroying items";
    static constexpr const char* TUTORIAL_DESTROY_GROUP = "Destroy group of objects to perform combo";
    static constexpr const char* TUTORIAL_BREAK_VASES = "Break these vases";

    // Account
    static constexpr const char* SIGN_IN = "sign in";
    static constexpr const char* LOGGED = "logged";
    // Many keys from here on are whole English phrases. Rewording one renames the key, so the
    // table needs the same edit or the lookup no longer finds its entry.
    static constexpr const char* ACCOUNT_ENTER_EMAIL = "Enter e-mail address";
    static constexpr const char* ACCOUNT_ENTER_PASSWORD = "Enter password";
    static constexpr const char* ACCOUNT_CONFIORM_PASSWORD = "Confirm password";
    static constexpr const char* ACCOUNT_VALIDATION_EMAIL_INCORRECT = "email address is incorrect";
    static constexpr const char* ACCOUNT_VALIDATION_EMAIL_NOT_REGISTERED =
        "given email address has not been registered";
    // The 6 is a fixed part of the key and not a value filled in, so it does not follow a change
    // to a length check in code.
    static constexpr const char* ACCOUNT_VALIDATION_PASSWORD_TOO_SHORT =
        "password should be at least 6 characters long";
    static constexpr const char* ACCOUNT_VALIDATION_PASSWORD_NOT_MATCH = "passwords do not match";
    static constexpr const char* ACCOUNT_VALIDATION_PASSWORD_INCORRECT = "password incorrect";
    // The closing exclamation mark belongs to the key.
    static constexpr const char* ACCOUNT_VALIDATION_ACCOUNT_EXISTS = "This email address is already taken!";
    static constexpr const char* ACCOUNT_VALIDATION_USER_DOESNT_EXIST = "account does not exist";
    static constexpr const char* ACCOUNT_VALIDATION_CHECK_EMAIL_PASSWORD = "Check your email for new password";
    static constexpr const char* ACCOUNT_REGISTRATION_SUCCESS = "account has been created";
    // The key breaks off after "as" and holds no placeholder for what would follow.
    static constexpr const char* ACCOUNT_SIGN_IN_SUCCESS = "successfully logged in as";
    static constexpr const char* ACCOUNT_SESSION_EXPIRED = "Session expired. Restart the app and try again later.";
    static constexpr const char* ACCOUNT_SESSION_NOT_FOUND = "Connection errror. Restart the app and try again later.";
    static constexpr const char* ACCOUNT_CONNECTION_ERROR =
        "Network error. Check your internet connection and try again later.";
    // The same string as ACCOUNT_CONNECTION_ERROR, so both constants lead to one text. To tell the
    // two cases apart for the player, this one needs its own key and its own table entry.
    static constexpr const char* ACCOUNT_CONNECTION_ERROR_CERTAIN =
        "Network error. Check your internet connection and try again later.";
    static constexpr const char* ACCOUNT_LOGGED_OUT_BY_OTHER_LOGIN =
        "Yo're logged in on another device. Plaese logout.";
    // This key has no full stop at its end, unlike the connection errors above; the difference
    // counts when matching it with the table.
    static constexpr const char* ACCOUNT_UNIVERSAL_ERROR = "Something went wrong. Please try again later";

    // Multiplayer
    static constexpr const char* MULTIPLAYER_GAME_MODE = "game mode";
    static constexpr const char* MULTIPLAYER_GAME_TYPE = "game type";
    static constexpr const char* MULTIPLAYER_GAME_PUBLIC = "public";
    static constexpr const char* MULTIPLAYER_GAME_PRIVATE = "private";
    static constexpr const char* MULTIPLAYER_TIMECHALLENGE = "time challenge";
    static constexpr const char* MULTIPLAYER_FREERUN = "freerun";
    static constexpr const char* MULTIPLAYER_MODE_MULTIPLAYER = "multiplayer";
    static constexpr const char* MULTIPLAYER_MODE_SINGLEPLAYER = "singleplayer";
    static constexpr const char* ROOM_FULL_ERROR = "Room is full";
    static constexpr const char* ROOM_NOT_EXIST_ERROR = "Room does not exist";
    static constexpr const char* CREATE_ROOM_ERROR = "Room with this name already exists";
    // A different entry from MULTIPLYAER_DISCONNECTED, whose key is the single word
    // "Disconnected".
    static constexpr const char* NETWORK_ERROR = "disconnected from server";
    // The key only names the cause, whereas IDLE_ERROR after it is the full sentence.
    static constexpr const char* PING_ERROR = "ping kick";
    static constexpr const char* IDLE_ERROR = "You have been kicked out of the game for being inactive for too long.";
    static constexpr const char* INVALID_ROOM_NAME = "enter a valid room name";
    // The comma and the capital are part of this key; INVALID_ROOM_NAME, its counterpart for
    // rooms, is in lower case throughout.
    static constexpr const char* INVALID_NICKNAME = "Please, enter a valid nickname";
    static constexpr const char* MULTIPLAYER_CONNECTED = "Connected";
    // A search for the prefix MULTIPLAYER_ misses this constant and the next two.
    static constexpr const char* MULTIPLYAER_TO = "to";
    static constexpr const char* MULTIPLYAER_DISCONNECTED = "Disconnected";
    // Here the question mark is part of the key, unlike in WOULD_YOU_LIKE_TO_GO_THERE.
    static constexpr const char* MULTIPLYAER_RECONNECT_AFTER_PAUSE = "would you like to join the previous game?";
    static constexpr const char* MULTIPLAYER_TYPE_HERE = "You can type here";
    static constexpr const char* EUROPE = "Europe";
    static constexpr const char* UNITED_STATES = "United States";
    static constexpr const char* ASIA = "Asia";
    static constexpr const char* JAPAN = "Japan";
    static constexpr const char* AUSTRALIA = "Australia";

    // Daily bonus
    static constexpr const char* DAILY_REWARD_DAY = "day";
    static constexpr const char* DAILY_REWARD_COLLECT = "collect";
    // The spelling of the key has to stay in step with the table, so change both together or
    // neither.
    static constexpr const char* DAILY_REWARD_COME_BACK_TOMMOROW = "come back tommorow for another reward";
    static constexpr const char* DAILY_REWARD_DAILY_REWARD = "daily reward";
};

}  // namespace qm
