#pragma once

#include "engine/core/NamedEnum.h"

/// What happened in the campaign: a level started, a level was won, or the last one is behind the player.
NAMED_ENUM(Chal, Start, Complete, End);

/// What happened to the feedback form.
NAMED_ENUM(FeedbackState, Open, Close, Submit);

/// Which message box closed. One with `None` reports nothing.
NAMED_ENUM(ModalMsgId, None, TuteMove, WhatsNew);

/// How an offerwall ended.
NAMED_ENUM(OfferwallResult, Failed, Succeeded);

/// How a rewarded video ended.
NAMED_ENUM(VideoResult, Failed, Skipped, Succeeded);

/// The promotions. The values are places in a stored set.
NAMED_ENUM(PromoItem, Facebook, Twitter, Tumblerun, Skiffrush);

/// A phone's runtime permissions, by their platform names.
NAMED_ENUM(PermitCode, READ_CALENDAR, WRITE_CALENDAR, CAMERA, READ_CONTACTS, WRITE_CONTACTS, GET_ACCOUNTS,
           ACCESS_FINE_LOCATION, ACCESS_COARSE_LOCATION, RECORD_AUDIO, READ_PHONE_STATE, READ_PHONE_NUMBERS, CALL_PHONE,
           ANSWER_PHONE_CALLS, READ_CALL_LOG, WRITE_CALL_LOG, ADD_VOICEMAIL, USE_SIP, PROCESS_OUTGOING_CALLS,
           BODY_SENSORS, SEND_SMS, RECEIVE_SMS, READ_SMS, RECEIVE_WAP_PUSH, RECEIVE_MMS, WRITE_EXTERNAL_STORAGE,
           READ_EXTERNAL_STORAGE);
