<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>no_connection</source>
        <translation>No connection to the bank.</translation>
    </message>
    <message>
        <source>server_error</source>
        <translation>The bank answered with an error.</translation>
    </message>
    <message>
        <source>timed_out</source>
        <translation>The bank did not answer in time.</translation>
    </message>
    <message>
        <source>try_again</source>
        <translation>Press Refresh to try again.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>The bank's answer could not be read.</translation>
    </message>
</context>
<context>
    <name>FeedbackWidget</name>
    <message>
        <source>abroad</source>
        <translation>From abroad</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>contact_us</source>
        <translation>Contact us:</translation>
    </message>
    <message>
        <source>fail_to_send_feedback</source>
        <translation>Failed to send feedback</translation>
    </message>
    <message>
        <source>feedback_sent_successfully</source>
        <translation>Feedback was sent successfully</translation>
    </message>
    <message>
        <source>info_feedback</source>
        <translation>Your feedback will help us to ameliorate this application. Thank you for your help!</translation>
    </message>
    <message>
        <source>send_feedback</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>your_email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>your_feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>FlickableListWidget</name>
    <message>
        <source>list_is_empty</source>
        <translation>Empty List</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>HoldMenuListWidget</name>
    <message>
        <source>latest_news</source>
        <translation>News</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>cvtext</source>
        <translation>Wherever you are and whenever you like, this financial platform combines analysis and information to keep you in permanent touch with the markets.</translation>
    </message>
    <message>
        <source>feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>whatsnew</source>
        <translation>&lt;b&gt;Version 2.1.3&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Faster start when the network is slow&lt;/li&gt;&lt;li&gt;The access key is kept safely for 30 days&lt;/li&gt;&lt;li&gt;Minor corrections in the news screens&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 2.1&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Personal pages: choose and edit your watch lists kept at the bank&lt;/li&gt;&lt;li&gt;Level-3 code entry during login&lt;/li&gt;&lt;li&gt;New markets for news and movers&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 2.0&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Real-time quotes (SIX) for clients who log in&lt;/li&gt;&lt;li&gt;Automatic refresh with a choice of intervals&lt;/li&gt;&lt;li&gt;Intraday charts of every instrument&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 1.0&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Watch list, indices, currencies and movers&lt;/li&gt;&lt;li&gt;Financial news with the full article&lt;/li&gt;&lt;li&gt;Search in the instrument database&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>KeyboardNavigator</name>
    <message>
        <source>discard_draft</source>
        <translation>Throw away the text you wrote?</translation>
    </message>
</context>
<context>
    <name>Level3Dialog</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>level_3_message</source>
        <translation>Please enter the code corresponding to the cell</translation>
    </message>
    <message>
        <source>level_3_message_end</source>
        <translation>of your card</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>key_tabs</source>
        <translation>Show the tab at that place of the tab bar</translation>
    </message>
    <message>
        <source>key_rows</source>
        <translation>Move through the rows of a list</translation>
    </message>
    <message>
        <source>key_pages</source>
        <translation>Move by a screenful, or to the first or the last row</translation>
    </message>
    <message>
        <source>key_open</source>
        <translation>Open the selected row</translation>
    </message>
    <message>
        <source>key_row_menu</source>
        <translation>Open the selected row&apos;s menu</translation>
    </message>
    <message>
        <source>key_menu</source>
        <translation>Open the screen&apos;s menu; Up, Down and Enter choose, Esc closes it</translation>
    </message>
    <message>
        <source>key_back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>key_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>key_search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>key_focus</source>
        <translation>Move between the fields and buttons</translation>
    </message>
    <message>
        <source>key_quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsListWidget</name>
    <message>
        <source>details_table</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>StatusAccessible</name>
    <message>
        <source>local_restriction</source>
        <translation>Local restriction</translation>
    </message>
</context>
<context>
    <name>LoginVC</name>
    <message>
        <source>loginpassword_missing</source>
        <translation>Login/Password Missing</translation>
    </message>
    <message>
        <source>wrong_level_3</source>
        <translation>Your Level-3 code is not correct.</translation>
    </message>
    <message>
        <source>wrong_login</source>
        <translation>Your Login/Password are not correct or service may not be available.</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>login_footer</source>
        <translation>Your login/password serve only to get an access key for real-time (SIX), they are not saved. This key is stored during 30 days on your Zivod, after this period you have to identify yourself again. With the 'logout' button you cancel the key and get back to the deferred time version.</translation>
    </message>
    <message>
        <source>login_header</source>
        <translation>Please identify yourself to get access to real-time (SIX).</translation>
    </message>
    <message>
        <source>loginpassword_missing</source>
        <translation>Login/Password Missing</translation>
    </message>
    <message>
        <source>credentials_not_latin1</source>
        <translation>The login or password holds a character that cannot be sent to the bank (such as €). Only Western European letters, digits and signs can be sent.</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Username</translation>
    </message>
</context>
<context>
    <name>LogoutWidget</name>
    <message>
        <source>logout_header</source>
        <translation>After logout, data will be 15 minutes delayed. Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>austrian</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>canadian</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>ch</source>
        <translation>SIX</translation>
    </message>
    <message>
        <source>de</source>
        <translation>German</translation>
    </message>
    <message>
        <source>euronext</source>
        <translation>Euronext</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>Euronext</translation>
    </message>
    <message>
        <source>german</source>
        <translation>German</translation>
    </message>
    <message>
        <source>italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>scandinavian</source>
        <translation>Skandinavia</translation>
    </message>
    <message>
        <source>six</source>
        <translation>SIX</translation>
    </message>
    <message>
        <source>sk</source>
        <translation>Skandinavia</translation>
    </message>
    <message>
        <source>us</source>
        <translation>US</translation>
    </message>
</context>
<context>
    <name>MenuListWidget</name>
    <message>
        <source>Do you really want to restore the application?</source>
        <translation>Do you really want to restore the application?</translation>
    </message>
    <message>
        <source>about_text</source>
        <translation>%1 %2
Market data, news and charts for Calvento customers.</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>show_hide_tabs</source>
        <translation>Show/Hide Tabs</translation>
    </message>
    <message>
        <source>sort_lastchange</source>
        <translation>Sort by last change</translation>
    </message>
    <message>
        <source>sort_manual</source>
        <translation>Sort manually</translation>
    </message>
    <message>
        <source>sort_name</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>sort_symbol</source>
        <translation>Sort by symbol</translation>
    </message>
</context>
<context>
    <name>MoversWidget</name>
    <message>
        <source>market</source>
        <translation>Market</translation>
    </message>
</context>
<context>
    <name>NewsContentWidget</name>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>NewsWidget</name>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>market</source>
        <translation>Market</translation>
    </message>
</context>
<context>
    <name>PageListWidget</name>
    <message>
        <source>local</source>
        <translation>Local list</translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>QuoteChartMenuListWidget</name>
    <message>
        <source>all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>five_years</source>
        <translation>Five years</translation>
    </message>
    <message>
        <source>one_day</source>
        <translation>One day</translation>
    </message>
    <message>
        <source>one_month</source>
        <translation>One month</translation>
    </message>
    <message>
        <source>one_week</source>
        <translation>One week</translation>
    </message>
    <message>
        <source>one_year</source>
        <translation>One year</translation>
    </message>
    <message>
        <source>six_months</source>
        <translation>Six months</translation>
    </message>
</context>
<context>
    <name>QuoteChartWidget</name>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>landscape</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsListDelegate</name>
    <message>
        <source>ask</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>ask_size</source>
        <translation>Ask Size</translation>
    </message>
    <message>
        <source>bid</source>
        <translation>Bid</translation>
    </message>
    <message>
        <source>bid_size</source>
        <translation>Bid Size</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Today\'s high</translation>
    </message>
    <message>
        <source>high52</source>
        <translation>52 Weeks high</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Today\'s low</translation>
    </message>
    <message>
        <source>low52</source>
        <translation>52 Weeks low</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsMenuListWidget</name>
    <message>
        <source>add_this_title</source>
        <translation>Add this stock</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>latest_news</source>
        <translation>News</translation>
    </message>
    <message>
        <source>price_alert</source>
        <translation>Price alert…</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsWidget</name>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>no_network</source>
        <translation>No Network</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>trade_it_online</source>
        <translation>Trade it online</translation>
    </message>
</context>
<context>
    <name>QuoteHoldMenuListWidget</name>
    <message>
        <source>menu_delete</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>menu_move_bottom</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>menu_move_down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>menu_move_top</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>menu_move_up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>remove_from_local_list</source>
        <translation>Remove %0 from local list?</translation>
    </message>
    <message>
        <source>remove_from_personal_page</source>
        <translation>Remove %0 from personal page?</translation>
    </message>
</context>
<context>
    <name>QuoteMenuListWidget</name>
    <message>
        <source>add_stock</source>
        <translation>Add stock</translation>
    </message>
    <message>
        <source>clear_list</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>reset_quotes</source>
        <translation>Do you really want to delete your Quotes list?</translation>
    </message>
    <message>
        <source>reset_to_smi</source>
        <translation>Restore SMI</translation>
    </message>
    <message>
        <source>restore_smi</source>
        <translation>Do you really want to restore the SMI list?</translation>
    </message>
    <message>
        <source>select_a_page</source>
        <translation>Select a page</translation>
    </message>
</context>
<context>
    <name>QuoteWidget</name>
    <message>
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>search_it</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>search_hits</source>
        <translation>%1 hits</translation>
    </message>
</context>
<context>
    <name>SelectPageWidget</name>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>local_list</source>
        <translation>Local List</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>_120</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>_15</source>
        <translation>15 seconds</translation>
    </message>
    <message>
        <source>_30</source>
        <translation>30 seconds</translation>
    </message>
    <message>
        <source>_300</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>_45</source>
        <translation>45 seconds</translation>
    </message>
    <message>
        <source>_60</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>_7</source>
        <translation>7 seconds</translation>
    </message>
    <message>
        <source>auto_update</source>
        <translation>Auto-update</translation>
    </message>
    <message>
        <source>currencies</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source>customers_only</source>
        <translation>Only for connected clients</translation>
    </message>
    <message>
        <source>first_tab_active</source>
        <translation>Start Page</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>listoptions</source>
        <translation>General options</translation>
    </message>
    <message>
        <source>multilingual</source>
        <translation>News: Multilingual</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>refresh_interval</source>
        <translation>Refresh interval</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Restore all</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>price_alerts</source>
        <translation>Price alerts</translation>
    </message>
    <message>
        <source>armed_count</source>
        <translation>%1 armed</translation>
    </message>
    <message>
        <source>keep_watching</source>
        <translation>Keep watching alerts when the window is closed</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>delayed</source>
        <translation>Delayed time</translation>
    </message>
    <message>
        <source>last_good_refresh</source>
        <translation>Last good refresh</translation>
    </message>
    <message>
        <source>last_refresh</source>
        <translation>Last refresh</translation>
    </message>
    <message>
        <source>local_restriction_text</source>
        <translation>This application and the information it contains do not constitute an offer or invitation to use Calvento\'s services, which are only intended for public offer in Switzerland. This service is only available to Calvento customers.</translation>
    </message>
    <message>
        <source>real_time</source>
        <translation>Real time</translation>
    </message>
</context>
<context>
    <name>TabMenuDelegate</name>
    <message>
        <source>currencies</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source>info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>search_it</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>TabMenuWidget</name>
    <message>
        <source>tabs</source>
        <translation>Tabs</translation>
    </message>
</context>
<context>
    <name>VersionMessageWidget</name>
    <message>
        <source>exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>AlertNotifier</name>
    <message>
        <source>alert_rose_to</source>
        <translation>%1 rose to %2</translation>
    </message>
    <message>
        <source>alert_fell_to</source>
        <translation>%1 fell to %2</translation>
    </message>
    <message>
        <source>alert_moved</source>
        <translation>%1 moved %2 today</translation>
    </message>
    <message>
        <source>alert_body</source>
        <translation>%1 %2, change %3 (%4), at %5</translation>
    </message>
    <message>
        <source>alert_real_time</source>
        <translation>Real-time price</translation>
    </message>
    <message>
        <source>alert_delayed</source>
        <translation>Price delayed by 15 minutes</translation>
    </message>
    <message>
        <source>alert_show</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>AlertTray</name>
    <message>
        <source>tray_show</source>
        <translation>Show Calvento</translation>
    </message>
    <message>
        <source>tray_pause</source>
        <translation>Pause alerts</translation>
    </message>
    <message>
        <source>tray_resume</source>
        <translation>Resume alerts</translation>
    </message>
    <message>
        <source>tray_quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>tray_paused</source>
        <translation>Calvento: price alerts paused</translation>
    </message>
    <message>
        <source>tray_armed</source>
        <translation>Calvento: %1 price alerts armed</translation>
    </message>
</context>
<context>
    <name>PriceAlertDialog</name>
    <message>
        <source>price_alert</source>
        <translation>Price alert</translation>
    </message>
    <message>
        <source>last_price</source>
        <translation>Last price: %1 %2</translation>
    </message>
    <message>
        <source>rises_to</source>
        <translation>Rises to at least</translation>
    </message>
    <message>
        <source>falls_to</source>
        <translation>Falls to at most</translation>
    </message>
    <message>
        <source>change_beyond</source>
        <translation>Change today beyond ± %</translation>
    </message>
    <message>
        <source>not_a_number</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>no_condition</source>
        <translation>Enter at least one condition.</translation>
    </message>
    <message>
        <source>rises_not_above</source>
        <translation>“Rises to” must be above the last price (%1).</translation>
    </message>
    <message>
        <source>falls_not_below</source>
        <translation>“Falls to” must be below %1.</translation>
    </message>
    <message>
        <source>percent_not_positive</source>
        <translation>The change must be a percentage above 0.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AlertListDelegate</name>
    <message>
        <source>rises_to_short</source>
        <translation>rises to %1</translation>
    </message>
    <message>
        <source>falls_to_short</source>
        <translation>falls to %1</translation>
    </message>
    <message>
        <source>change_beyond_short</source>
        <translation>moves beyond ±%1 %</translation>
    </message>
    <message>
        <source>armed</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>fired_at</source>
        <translation>Fired %1 at %2</translation>
    </message>
    <message>
        <source>last_seen</source>
        <translation>last price %1 at %2</translation>
    </message>
</context>
<context>
    <name>AlertHoldMenuListWidget</name>
    <message>
        <source>edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>rearm</source>
        <translation>Re-arm</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>AlertListWidget</name>
    <message>
        <source>price_alerts</source>
        <translation>Price alerts</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
